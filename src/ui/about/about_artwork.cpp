/*
 * Fills the artwork from Qt resources; a picture that cannot be loaded stays a null image, with no
 * error returned.
 */
#include "ui/about/AboutArtwork.h"

namespace korvalin {

AboutArtwork AboutArtwork::FromResources() {
  AboutArtwork artwork;
  artwork.picture = QImage(QStringLiteral(":/assets/about.jpg"));
  artwork.handPointer = QImage(QStringLiteral(":/assets/hand.ico"));
  artwork.icon.addFile(QStringLiteral(":/assets/about-16.ico"));
  artwork.icon.addFile(QStringLiteral(":/assets/about-32.ico"));
  return artwork;
}

}  // namespace korvalin

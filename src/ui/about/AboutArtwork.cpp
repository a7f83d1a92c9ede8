/*
 * Reads the window's images at one common scale; English has its own picture file, and any other
 * language gets the default one.
 */
#include "ui/about/AboutArtwork.h"

#include "assets/ArtworkFile.h"

#include <QPixmap>

namespace korvalin {

AboutArtwork AboutArtwork::FromResources(int scale, Language language) {
  AboutArtwork artwork;
  artwork.picture = ReadArtwork(
      language == Language::English ? QStringLiteral("about-en.jpg") : QStringLiteral("about.jpg"), scale);
  artwork.handPointer = ReadArtwork(QStringLiteral("hand.ico"), scale);
  // Both images go into one QIcon, which picks by the size asked for.
  for (const QString& name : {QStringLiteral("about-16.ico"), QStringLiteral("about-32.ico")})
    artwork.icon.addPixmap(QPixmap::fromImage(ReadArtwork(name, scale)));
  return artwork;
}

}  // namespace korvalin

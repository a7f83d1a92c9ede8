/*
 * Loads the window's five images from the resources built into the program. QImage turns a path it
 * can't read into a null image, so one failure leaves the other four usable.
 */
#include "ui/main/WindowArtwork.h"

namespace korvalin {

WindowArtwork ReadWindowArtwork() {
  return {
      .upperPicture = QImage(QStringLiteral(":/assets/upper.jpg")),
      .lowerPicture = QImage(QStringLiteral(":/assets/lower.jpg")),
      .windowIcon = QImage(QStringLiteral(":/assets/korvalin.ico")),
      .linkPointer = QImage(QStringLiteral(":/assets/link.ico")),
      .closePointer = QImage(QStringLiteral(":/assets/close.ico")),
  };
}

}  // namespace korvalin

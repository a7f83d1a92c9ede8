#include "ui/main/WindowArtwork.h"

#include "assets/ArtworkFile.h"

namespace korvalin {

WindowArtwork ReadWindowArtwork(int scale, Language language) {
  return {
      .upperPicture = ReadArtwork(QStringLiteral("upper.jpg"), scale),
      .lowerPicture = ReadArtwork(
          language == Language::English ? QStringLiteral("lower-en.jpg") : QStringLiteral("lower.jpg"), scale),
      .windowIcon = ReadArtwork(QStringLiteral("korvalin.ico"), scale),
      .linkPointer = ReadArtwork(QStringLiteral("link.ico"), scale),
      .closePointer = ReadArtwork(QStringLiteral("close.ico"), scale),
  };
}

}  // namespace korvalin

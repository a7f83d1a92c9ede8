/*
 * Reads the main window's five images one after another at the same scale, so the frmPlaka
 * constructor can collect them all from one future.
 */
#include "ui/main/WindowArtwork.h"

#include "assets/ArtworkFile.h"

namespace korvalin {

WindowArtwork ReadWindowArtwork(int scale) {
  return {
      .upperPicture = ReadArtwork(QStringLiteral("upper.jpg"), scale),
      .lowerPicture = ReadArtwork(QStringLiteral("lower.jpg"), scale),
      .windowIcon = ReadArtwork(QStringLiteral("korvalin.ico"), scale),
      .linkPointer = ReadArtwork(QStringLiteral("link.ico"), scale),
      .closePointer = ReadArtwork(QStringLiteral("close.ico"), scale),
  };
}

}  // namespace korvalin

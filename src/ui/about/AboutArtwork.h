#pragma once

#include <QIcon>
#include <QImage>

namespace korvalin {

// The pictures of the about window.
struct AboutArtwork {
  QImage picture;      // drawn unscaled at the window's top-left corner
  QImage handPointer;  // pointer over the link regions, hot spot at its centre
  QIcon icon;

  // The artwork built into the program.
  static AboutArtwork FromResources();
};

}  // namespace korvalin

#pragma once

#include "i18n/Language.h"

#include <QIcon>
#include <QImage>

namespace korvalin {

// The pictures of the about window.
struct AboutArtwork {
  QImage picture;      // drawn unscaled at the window's top-left corner
  QImage handPointer;  // pointer over the link regions, hot spot at its centre
  QIcon icon;

  // The artwork built into the program, drawn at `scale` (see ArtworkScale),
  // with the picture's texts in `language`.
  static AboutArtwork FromResources(int scale = 1, Language language = Language::Turkish);
};

}  // namespace korvalin

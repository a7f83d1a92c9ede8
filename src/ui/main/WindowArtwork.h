#pragma once

#include "i18n/Language.h"

#include <QImage>

namespace korvalin {

// The window's pictures, icon and pointer images as decoded images. A missing
// one is a null image, which the window shows as nothing (or as the standard
// pointer).
struct WindowArtwork {
  QImage upperPicture;  // behind the plate box and the results
  QImage lowerPicture;  // the online query band and the advertisement panel
  QImage windowIcon;
  QImage linkPointer;
  QImage closePointer;
};

// Decodes the artwork compiled into the program, drawn at `scale` (see
// ArtworkScale), the lower picture with its texts in `language`. Touches no
// widget, so it may run on another thread while the window creates its
// controls.
WindowArtwork ReadWindowArtwork(int scale, Language language);

}  // namespace korvalin

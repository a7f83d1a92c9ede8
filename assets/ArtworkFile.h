#pragma once

#include <QImage>
#include <QString>

namespace korvalin {

// The artwork is drawn at 1x and at 2x. A screen whose device pixel ratio is
// above 1 (125 %, 150 %, 200 %) gets the 2x drawing, reduced where needed;
// others the 1x one.
int ArtworkScale(qreal devicePixelRatio);

// The scale for the primary screen, where the windows open; 1 without a screen.
int PrimaryScreenArtworkScale();

// Decodes the built-in picture `name` (e.g. "upper.jpg") at `scale`, and only
// that one: "name@2x.ext" for 2. The image carries the scale as its device
// pixel ratio, so it shows at the 1x size. Falls back to the 1x drawing where
// no 2x one is built in; a null image where neither is.
QImage ReadArtwork(const QString& name, int scale);

}  // namespace korvalin

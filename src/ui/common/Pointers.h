#pragma once

#include <QCursor>
#include <QImage>

namespace korvalin {

// A mouse pointer made from an icon image, with its hot spot at the image's
// centre (for an image drawn at 2x, at the centre of its 1x size). Without an
// image, `fallback` is used instead.
QCursor PointerFromIcon(const QImage& image, Qt::CursorShape fallback);

}  // namespace korvalin

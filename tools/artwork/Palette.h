#pragma once

#include <QImage>

namespace korvalin::artwork {

// Reduces a picture to at most `count` opaque colours chosen for it (k-means over
// its opaque pixels; opaque black is always one of them). Pixels less than half
// opaque map to one extra, fully transparent entry. Returns an indexed image.
QImage Quantised(const QImage& image, int count);

}  // namespace korvalin::artwork

#pragma once

#include <QFont>

namespace korvalin {

// The two faces the window is drawn in. Where a face is missing, the nearest
// installed one with the same metrics takes its place: Liberation Sans (or
// Arimo) is metric-compatible with Arial. "MS Sans Serif" is a Helvetica-like
// bitmap face; Liberation Sans keeps its captions inside their boxes, where
// the wider DejaVu Sans would cut the date line. Both carry every Turkish letter.
enum class Face { Arial, MsSansSerif };

// The face at a pixel size (device-independent), bold or not, italic or not.
QFont WindowFont(Face face, int pixelSize, bool bold, bool italic = false);

}  // namespace korvalin

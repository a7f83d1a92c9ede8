#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace korvalin {

// Top-left corner that centres a window of the given size on a screen: half
// the difference of the sizes, divided exactly and then rounded to a pixel.
QPoint CentreOnScreen(const QRect& screen, const QSize& window);

}  // namespace korvalin

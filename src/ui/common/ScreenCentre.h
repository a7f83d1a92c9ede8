#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace korvalin {

// Where a window of `windowWidth` starts so that it stands centred across
// `screen`: half the difference of the widths, divided exactly and then
// rounded to a pixel (half a pixel to the right).
int CentredLeft(const QRect& screen, int windowWidth);

// Top-left corner that centres a window of the given size on a screen, both
// ways by the rule above.
QPoint CentreOnScreen(const QRect& screen, const QSize& window);

}  // namespace korvalin

/*
 * Centres a window by halving the leftover length on each axis and adding the screen's own origin,
 * which need not be 0.
 */
#include "ui/common/ScreenCentre.h"

#include <cmath>

namespace korvalin {
namespace {

int CentredStart(int screenLength, int windowLength) {
  // Dividing by 2.0 keeps the half: 1366 - 801 = 565 gives 282.5, rounded to 283.
  return static_cast<int>(std::lround((screenLength - windowLength) / 2.0));
}

}  // namespace

int CentredLeft(const QRect& screen, int windowWidth) {
  return screen.x() + CentredStart(screen.width(), windowWidth);
}

QPoint CentreOnScreen(const QRect& screen, const QSize& window) {
  return {CentredLeft(screen, window.width()), screen.y() + CentredStart(screen.height(), window.height())};
}

}  // namespace korvalin

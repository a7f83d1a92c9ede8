#include "ui/common/ScreenCentre.h"

#include <cmath>

namespace korvalin {

QPoint CentreOnScreen(const QRect& screen, const QSize& window) {
  const double left = (screen.width() - window.width()) / 2.0;
  const double top = (screen.height() - window.height()) / 2.0;
  return screen.topLeft() + QPoint(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)));
}

}  // namespace korvalin

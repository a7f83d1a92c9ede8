#include "ui/main/WindowPlacement.h"

namespace korvalin {

QPoint WindowPosition(const QRect& screen, int windowWidth) {
  return {screen.x() + (screen.width() - windowWidth) / 2, screen.y() + kWindowTop};
}

}  // namespace korvalin

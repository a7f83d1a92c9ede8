/*
 * Works out where the window opens from the screen and the window's width; its height plays no
 * part.
 */
#include "ui/main/WindowPlacement.h"

#include "ui/common/ScreenCentre.h"

namespace korvalin {

QPoint WindowPosition(const QRect& screen, int windowWidth) {
  // Adding screen.y() keeps the gap on a screen that doesn't start at 0: a y of 100 gives a top of
  // 167.
  return {CentredLeft(screen, windowWidth), screen.y() + kWindowTop};
}

}  // namespace korvalin

/*
 * Passes the move to the widget's QWindow; false when it has none yet.
 */
#include "platform/SystemMove.h"

#include <QWidget>
#include <QWindow>

namespace korvalin {

bool WindowSystemMove::Start(QWidget& window) {
  QWindow* handle = window.windowHandle();
  return handle != nullptr && handle->startSystemMove();
}

}  // namespace korvalin

#pragma once

class QWidget;

namespace korvalin {

// Asks the window system to move a top-level window with the pointer, as a
// title bar would. Under Wayland this is the only way a window moves at all.
class SystemMove {
public:
  virtual ~SystemMove() = default;
  // True when the window system took the move over; false when it refused
  // (no window manager, or a platform without the request).
  virtual bool Start(QWidget& window) = 0;
};

// The real one: QWindow::startSystemMove() on the widget's window.
class WindowSystemMove final : public SystemMove {
public:
  bool Start(QWidget& window) override;
};

}  // namespace korvalin

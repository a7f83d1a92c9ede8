#pragma once

class QObject;

namespace korvalin {

// Tells screen readers (through the desktop's accessibility bus) that a
// control's accessible name changed, so that the reader speaks it.
class ScreenReader {
public:
  virtual ~ScreenReader() = default;
  virtual void NameChanged(QObject& control) = 0;
};

// The real one: Qt's accessibility event, which reaches AT-SPI where a reader
// listens and costs nothing where none does.
class AccessibilityScreenReader final : public ScreenReader {
public:
  void NameChanged(QObject& control) override;
};

}  // namespace korvalin

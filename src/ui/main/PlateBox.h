#pragma once

#include <QLineEdit>

namespace korvalin {

// The single-line plate box: flat, with a one-pixel border. It reports
// focus the way the user sees it: GotFocus when the focus moves into the box
// from elsewhere in the window (or the window opens with it), LostFocus when
// it moves to another control. Switching to another window and back, or a
// context menu, is neither: the box keeps the window's focus meanwhile.
class PlateBox final : public QLineEdit {
  Q_OBJECT

public:
  PlateBox(const QString& objectName, const QRect& box, QWidget* parent);

Q_SIGNALS:
  void GotFocus();
  void LostFocus();
  void EnterPressed();  // Return or the keypad's Enter, with any modifiers

protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  bool hasFocus_ = false;
};

}  // namespace korvalin

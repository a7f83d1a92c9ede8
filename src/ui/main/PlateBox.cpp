#include "ui/main/PlateBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <limits>

namespace korvalin {

PlateBox::PlateBox(const QString& objectName, const QRect& box, QWidget* parent)
    : QLineEdit(parent) {
  setObjectName(objectName);
  setGeometry(box);
  setFrame(false);
  setTextMargins(1, 1, 1, 1);  // room for the border drawn in paintEvent
  // No length limit: QLineEdit would stop at 32,767 characters, and a pasted
  // plate padded with blanks beyond that is still a plate.
  setMaxLength(std::numeric_limits<int>::max());
}

void PlateBox::focusInEvent(QFocusEvent* event) {
  // The base class selects the whole text when the focus comes by Tab; the
  // box keeps its caret instead, and GotFocus sets the selection it wants.
  const int caret = cursorPosition();
  const int selectionStart = this->selectionStart();
  const int selectionLength = this->selectionLength();
  QLineEdit::focusInEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason) {
    if (selectionLength > 0) {
      setSelection(selectionStart, selectionLength);
    } else {
      deselect();
      setCursorPosition(caret);
    }
  }
  if (hasFocus_) return;
  hasFocus_ = true;
  Q_EMIT GotFocus();
}

void PlateBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (!hasFocus_) return;
  hasFocus_ = false;
  Q_EMIT LostFocus();
}

void PlateBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    event->accept();
    Q_EMIT EnterPressed();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void PlateBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 0));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace korvalin

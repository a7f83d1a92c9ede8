#include "ui/common/TransparentLabel.h"

#include <QMouseEvent>

namespace korvalin {

TransparentLabel::TransparentLabel(const QString& objectName, const QRect& box, QWidget* parent)
    : QLabel(parent) {
  setObjectName(objectName);
  setGeometry(box);
  setTextFormat(Qt::PlainText);  // plate and office texts are never markup
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setAutoFillBackground(false);
}

void TransparentLabel::SetTextColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

// QLabel ignores the mouse unless its text is selectable, which would pass a
// press on to the window and start a drag there; the label keeps it instead.
void TransparentLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void TransparentLabel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
}

void TransparentLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) Q_EMIT Click();
}

void TransparentLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
}

}  // namespace korvalin

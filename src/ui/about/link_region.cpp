/*
 * Turns a left press followed by a left release inside the label into clicked(), with pressed_
 * carrying the press from one event to the other.
 */
#include "ui/about/LinkRegion.h"

#include <QMouseEvent>

namespace korvalin {

LinkRegion::LinkRegion(QWidget* parent) : QLabel(parent) {}

void LinkRegion::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void LinkRegion::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Any release ends the press, so one made outside the label drops it without a signal.
  pressed_ = false;
  event->accept();
  if (click) Q_EMIT clicked();
}

}  // namespace korvalin

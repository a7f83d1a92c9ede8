#include "ui/main/ImageControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvalin {

ImageControl::ImageControl(const QString& objectName, const QRect& box, const QPixmap& picture,
                           Fit fit, Mouse mouse, QWidget* parent)
    : QWidget(parent), picture_(picture), fit_(fit), mouse_(mouse) {
  setObjectName(objectName);
  setGeometry(box);
  // Every pixel of the box is painted (when the picture is there), so Qt
  // need not paint what lies behind first.
  const bool coversBox = fit_ == Fit::Stretch || (picture_.width() >= box.width() && picture_.height() >= box.height());
  setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel() && coversBox);
}

void ImageControl::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (fit_ == Fit::Stretch) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
  } else {
    painter.drawPixmap(0, 0, picture_);
  }
}

// An ignored event travels on to the parent window, in the window's coordinates.
void ImageControl::mousePressEvent(QMouseEvent* event) {
  event->setAccepted(mouse_ == Mouse::Keep);
}

void ImageControl::mouseMoveEvent(QMouseEvent* event) {
  event->setAccepted(mouse_ == Mouse::Keep);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
  event->setAccepted(mouse_ == Mouse::Keep);
}

}  // namespace korvalin

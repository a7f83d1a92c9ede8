#include "ui/main/ImageControl.h"

#include <QMouseEvent>
#include <QPainter>

namespace korvalin {

ImageControl::ImageControl(const QString& objectName, const QRect& box, Fit fit, Mouse mouse,
                           QWidget* parent)
    : QWidget(parent), fit_(fit), mouse_(mouse) {
  setObjectName(objectName);
  setGeometry(box);
}

void ImageControl::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  // A picture that paints every pixel of the box spares Qt painting what lies behind.
  const QSizeF shown = picture_.deviceIndependentSize();
  const bool coversBox = fit_ == Fit::Stretch || (shown.width() >= width() && shown.height() >= height());
  setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel() && coversBox);
  update();
}

namespace {

// Qt's raster engine hands a scaled drawing of more than about 95 rows to its
// thread pool, which starts its threads at the first paint. Drawn in bands of
// fewer rows, each pixel is computed the same way, on this thread alone.
constexpr int kBandRows = 64;

}  // namespace

void ImageControl::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (fit_ == Fit::Stretch) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int top = 0; top < height(); top += kBandRows) {
      painter.setClipRect(0, top, width(), kBandRows);
      painter.drawPixmap(rect(), picture_);
    }
  } else {
    // A 2x picture on a 125 % or 150 % screen is reduced; smoothly, not by dropping pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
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

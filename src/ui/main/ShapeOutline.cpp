#include "ui/main/ShapeOutline.h"

#include <QPainter>

namespace korvalin {

ShapeOutline::ShapeOutline(const QString& objectName, const QRect& box, QWidget* parent)
    : QWidget(parent) {
  setObjectName(objectName);
  setGeometry(box);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Four strips one pixel wide along the edges rather than a stroked outline: a
// stroke lands inside the last device pixel at 125 % or 150 %, leaving a line
// of what lies behind outside the frame.
void ShapeOutline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor colour = palette().color(QPalette::WindowText);
  const int w = width();
  const int h = height();
  painter.fillRect(0, 0, w, 1, colour);
  painter.fillRect(0, h - 1, w, 1, colour);
  painter.fillRect(0, 0, 1, h, colour);
  painter.fillRect(w - 1, 0, 1, h, colour);
}

}  // namespace korvalin

/*
 * Paints a rectangle outline from the widget's current size and palette, so fitting it to a new
 * window height takes only a setGeometry call.
 */
#include "ui/main/ShapeOutline.h"

#include <QPainter>

namespace korvalin {

ShapeOutline::ShapeOutline(const QString& objectName, const QRect& box, QWidget* parent)
    : QWidget(parent) {
  setObjectName(objectName);
  setGeometry(box);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeOutline::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size;
  // without the -1 they would fall outside the widget and be clipped.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace korvalin

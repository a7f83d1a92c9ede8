// The mouse pointers. Each shape has a dark outline, so that its edge stays
// clean on any background, also where only the one-bit mask is honoured.
#include "Canvas.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace korvalin::artwork {

namespace {

void DrawTriangle(QImage& image, int scale, const QPolygonF& triangle, QColor light, QColor dark,
                  QColor edge) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  const QRectF box = triangle.boundingRect();
  QLinearGradient fill(box.topLeft(), box.bottomRight());
  fill.setColorAt(0, light);
  fill.setColorAt(1, dark);
  painter.setBrush(fill);
  painter.setPen(QPen(edge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  painter.drawPolygon(triangle);
}

}  // namespace

QImage LinkPointer(int scale) {
  QImage image = NewCanvas(32 * scale, 32 * scale);
  DrawTriangle(image, scale, QPolygonF{{QPointF(8.5, 6), QPointF(25.5, 16), QPointF(8.5, 26)}},
               QColor(0x7C, 0xC4, 0xFF), QColor(0x0C, 0x4C, 0xC8), QColor(0x06, 0x24, 0x60));
  // A highlight along the back edge gives the arrow some body.
  QPainter painter(&image);
  painter.scale(scale, scale);
  painter.setPen(QPen(QColor(0xD8, 0xEE, 0xFF), 1));
  painter.drawLine(QPointF(10.5, 9), QPointF(10.5, 19));
  return image;
}

QImage ClosePointer(int scale) {
  QImage image = NewCanvas(24 * scale, 24 * scale);
  DrawTriangle(image, scale, QPolygonF{{QPointF(12, 0.6), QPointF(23.4, 11.4), QPointF(0.6, 11.4)}},
               QColor(0xDC, 0xF0, 0xFF), QColor(0x7E, 0xC0, 0xF4), QColor(0x2A, 0x66, 0xA8));
  return image;
}

QImage HandPointer(int scale) {
  // The classic pointing hand, index finger up, white with a black outline.
  // Drawn in the 32-unit square; the fingertip is at the middle, where the hot
  // spot is.
  QPainterPath hand;
  hand.setFillRule(Qt::WindingFill);
  hand.addRoundedRect(QRectF(15, 14, 4, 12), 2, 2);     // the index finger
  hand.addRoundedRect(QRectF(18, 18.5, 3.5, 7), 1.6, 1.6);  // three folded fingers
  hand.addRoundedRect(QRectF(21, 19.5, 3.5, 6), 1.6, 1.6);
  hand.addRoundedRect(QRectF(24, 20.5, 3.5, 6), 1.6, 1.6);
  hand.addRoundedRect(QRectF(15, 23, 12.5, 8.5), 2.5, 2.5);  // the palm
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-1.7, -5.5, 3.4, 9), 1.7, 1.7);
  hand.addPath(QTransform().translate(14.2, 25.5).rotate(-42).map(thumb));
  hand = hand.simplified();

  QImage image = NewCanvas(32 * scale, 32 * scale);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  painter.translate(-1, 0);  // the finger's middle on x = 16
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::white);
  painter.drawPath(hand);
  // Creases between the folded fingers.
  painter.setPen(QPen(Qt::black, 0.8, Qt::SolidLine, Qt::RoundCap));
  for (const double x : {21.0, 24.0}) painter.drawLine(QPointF(x, 21), QPointF(x, 24));
  return image;
}

}  // namespace korvalin::artwork

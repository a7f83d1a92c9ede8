// The maker's emblem: a black disc with a stylised K whose stem is grey, its arm
// red and its leg yellow. Drawn on a 256-unit grid and scaled to the size asked.
#include "Canvas.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace korvalin::artwork {

namespace {

void FillShape(QPainter& painter, const QPolygonF& shape, QColor top, QColor bottom) {
  const QRectF box = shape.boundingRect();
  QLinearGradient gradient(box.topLeft(), box.bottomRight());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.setBrush(gradient);
  painter.drawPolygon(shape);
}

}  // namespace

QImage Emblem(int size) {
  QImage image = NewCanvas(size, size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 256.0, size / 256.0);
  painter.setPen(Qt::NoPen);

  // The disc: nearly black, a touch lighter towards the upper left, with a thin
  // metallic rim.
  QRadialGradient disc(QPointF(104, 92), 150);
  disc.setColorAt(0, QColor(0x38, 0x38, 0x3A));
  disc.setColorAt(0.55, QColor(0x10, 0x10, 0x12));
  disc.setColorAt(1, QColor(0x00, 0x00, 0x00));
  painter.setBrush(disc);
  painter.drawEllipse(QPointF(128, 128), 126, 126);
  QLinearGradient rim(QPointF(0, 0), QPointF(0, 256));
  rim.setColorAt(0, QColor(0xB8, 0xB8, 0xBC));
  rim.setColorAt(0.5, QColor(0x50, 0x50, 0x54));
  rim.setColorAt(1, QColor(0x90, 0x90, 0x94));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QBrush(rim), 5));
  painter.drawEllipse(QPointF(128, 128), 119, 119);
  painter.setPen(Qt::NoPen);

  // The K, leaning slightly forward. Narrow gaps keep its three strokes apart.
  const QPolygonF stem{{QPointF(80, 56), QPointF(118, 56), QPointF(104, 200), QPointF(66, 200)}};
  const QPolygonF arm{{QPointF(121, 116), QPointF(174, 56), QPointF(220, 56), QPointF(117, 162)}};
  const QPolygonF leg{{QPointF(143, 143), QPointF(168, 117), QPointF(218, 200), QPointF(172, 200)}};
  FillShape(painter, stem, QColor(0xF4, 0xF4, 0xF4), QColor(0x86, 0x88, 0x8C));
  FillShape(painter, arm, QColor(0xFF, 0x4A, 0x3A), QColor(0xB0, 0x08, 0x10));
  FillShape(painter, leg, QColor(0xFF, 0xE8, 0x60), QColor(0xE8, 0x9C, 0x00));

  // A soft gloss over the upper half, as on an enamel badge.
  QPainterPath upper;
  upper.addEllipse(QPointF(128, 80), 98, 62);
  QLinearGradient gloss(QPointF(0, 18), QPointF(0, 142));
  gloss.setColorAt(0, QColor(255, 255, 255, 70));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setBrush(gloss);
  painter.drawPath(upper);
  return image;
}

}  // namespace korvalin::artwork

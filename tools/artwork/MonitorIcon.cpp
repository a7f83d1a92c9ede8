// The about window's icon: a computer monitor with a blue screen on a stand.
// Each size has its own layout on whole pixels, so that the edges stay crisp.
#include "Canvas.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace korvalin::artwork {

namespace {

struct MonitorLayout {
  QRectF bezel;
  QRectF screen;
  QRectF neck;
  QRectF foot;
  double corner;
  bool detailed;  // room for the screen's rim and the power lamp
};

MonitorLayout LayoutFor(int size) {
  if (size <= 16)
    return {QRectF(0.5, 1.5, 15, 10),
            QRectF(2, 3, 12, 7),
            QRectF(6, 12, 4, 1.5),
            QRectF(3.5, 13.5, 9, 2),
            1.5,
            false};
  const double s = size / 32.0;
  return {QRectF(1.5 * s, 2.5 * s, 29 * s, 21 * s),
          QRectF(4 * s, 5 * s, 24 * s, 15 * s),
          QRectF(13 * s, 23 * s, 6 * s, 4 * s),
          QRectF(9.5 * s, 26.5 * s, 13 * s, 3.5 * s),
          3 * s,
          true};
}

}  // namespace

QImage MonitorIcon(int size) {
  const MonitorLayout layout = LayoutFor(size);
  QImage image = NewCanvas(size, size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPen outline(QColor(0x3C, 0x42, 0x4C), 1);

  // Stand first, so that the case overlaps it.
  QLinearGradient metal(0, layout.neck.top(), 0, layout.foot.bottom());
  metal.setColorAt(0, QColor(0x70, 0x76, 0x80));
  metal.setColorAt(1, QColor(0xB8, 0xBE, 0xC6));
  painter.setPen(Qt::NoPen);
  painter.setBrush(metal);
  painter.drawRect(layout.neck);
  painter.setPen(outline);
  painter.drawRoundedRect(layout.foot, layout.corner * 0.6, layout.corner * 0.6);

  QLinearGradient casing(layout.bezel.topLeft(), layout.bezel.bottomRight());
  casing.setColorAt(0, QColor(0xF2, 0xF4, 0xF6));
  casing.setColorAt(1, QColor(0x9C, 0xA4, 0xAE));
  painter.setBrush(casing);
  painter.drawRoundedRect(layout.bezel, layout.corner, layout.corner);

  // The screen: deep blue, lighter towards the top left, with a glare.
  QLinearGradient glass(layout.screen.topLeft(), layout.screen.bottomRight());
  glass.setColorAt(0, QColor(0x5C, 0xA8, 0xF4));
  glass.setColorAt(0.45, QColor(0x1E, 0x5C, 0xC8));
  glass.setColorAt(1, QColor(0x0A, 0x24, 0x6E));
  painter.setBrush(glass);
  if (layout.detailed) {
    painter.setPen(QPen(QColor(0x24, 0x2C, 0x3A), 1));
    painter.drawRect(layout.screen.adjusted(-0.5, -0.5, 0.5, 0.5));
  } else {
    painter.setPen(Qt::NoPen);
    painter.drawRect(layout.screen);
  }
  const QRectF s = layout.screen;
  QPolygonF glare{{s.topLeft(), QPointF(s.left() + s.width() * 0.62, s.top()),
                   QPointF(s.left() + s.width() * 0.30, s.bottom()), s.bottomLeft()}};
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 46));
  painter.drawPolygon(glare);

  if (layout.detailed) {
    const double unit = size / 32.0;
    painter.setBrush(QColor(0x3C, 0xE0, 0x50));
    painter.drawEllipse(
        QPointF(layout.bezel.right() - 3.5 * unit, layout.bezel.bottom() - 1.8 * unit), 0.9 * unit,
        0.9 * unit);
  }
  return image;
}

}  // namespace korvalin::artwork

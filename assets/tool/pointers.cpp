// The mouse pointers. Each shape has a dark outline, so that its edge stays
// clean on any background, also where only the one-bit mask is honoured.
#include "Canvas.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

namespace korvalin::artwork {

namespace {

void DrawTriangle(QImage& image, const QPolygonF& triangle, QColor light, QColor dark,
                  QColor edge) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = triangle.boundingRect();
  QLinearGradient fill(box.topLeft(), box.bottomRight());
  fill.setColorAt(0, light);
  fill.setColorAt(1, dark);
  painter.setBrush(fill);
  painter.setPen(QPen(edge, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  painter.drawPolygon(triangle);
}

}  // namespace

QImage LinkPointer() {
  QImage image = NewCanvas(32, 32);
  DrawTriangle(image, QPolygonF{{QPointF(8.5, 6), QPointF(25.5, 16), QPointF(8.5, 26)}},
               QColor(0x7C, 0xC4, 0xFF), QColor(0x0C, 0x4C, 0xC8), QColor(0x06, 0x24, 0x60));
  // A highlight along the back edge gives the arrow some body.
  QPainter painter(&image);
  painter.setPen(QPen(QColor(0xD8, 0xEE, 0xFF), 1));
  painter.drawLine(QPointF(10.5, 9), QPointF(10.5, 19));
  return image;
}

QImage ClosePointer() {
  QImage image = NewCanvas(24, 24);
  DrawTriangle(image, QPolygonF{{QPointF(12, 0.6), QPointF(23.4, 11.4), QPointF(0.6, 11.4)}},
               QColor(0xDC, 0xF0, 0xFF), QColor(0x7E, 0xC0, 0xF4), QColor(0x2A, 0x66, 0xA8));
  return image;
}

QImage HandPointer() {
  // The classic pointing hand, index finger up. Its fingertip is at the middle
  // of the image, where the hot spot is.
  // clang-format off
  static const char* const kHand[] = {
      ".....KK..........",
      "....KWWK.........",
      "....KWWK.........",
      "....KWWK.........",
      "....KWWKKK.......",
      "....KWWKWWKKK....",
      "....KWWKWWKWWKK..",
      ".KK.KWWKWWKWWKWK.",
      "KWWKKWWKWWKWWKWWK",
      "KWWWKWWWWWWWWWWWK",
      ".KWWWWWWWWWWWWWWK",
      "..KWWWWWWWWWWWWWK",
      "..KWWWWWWWWWWWWK.",
      "...KWWWWWWWWWWWK.",
      "...KWWWWWWWWWWK..",
      "....KWWWWWWWWWK..",
      "....KWWWWWWWWWK..",
      "....KKKKKKKKKKK..",
  };
  // clang-format on
  constexpr int kLeft = 11;  // columns 5 and 6 of the art land on x 16 and 17
  constexpr int kTop = 14;
  QImage image = NewCanvas(32, 32);
  for (int row = 0; row < int(std::size(kHand)); ++row)
    for (int column = 0; kHand[row][column] != '\0'; ++column) {
      const char c = kHand[row][column];
      if (c == '.') continue;
      image.setPixel(kLeft + column, kTop + row, c == 'K' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
  return image;
}

}  // namespace korvalin::artwork

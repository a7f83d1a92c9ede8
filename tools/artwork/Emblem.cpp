// The maker's emblem: a black disc with a stylised K whose stem is grey, its arm
// red and its leg yellow. Drawn on a 256-unit grid and scaled to the size asked;
// as an icon of 32 pixels or less, drawn anew for each size on whole pixels.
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

// The K's strokes in the colours of the emblem.
void FillStem(QPainter& painter, const QPolygonF& stem) {
  FillShape(painter, stem, QColor(0xF4, 0xF4, 0xF4), QColor(0x86, 0x88, 0x8C));
}
void FillArm(QPainter& painter, const QPolygonF& arm) {
  FillShape(painter, arm, QColor(0xFF, 0x4A, 0x3A), QColor(0xB0, 0x08, 0x10));
}
void FillLeg(QPainter& painter, const QPolygonF& leg) {
  FillShape(painter, leg, QColor(0xFF, 0xE8, 0x60), QColor(0xE8, 0x9C, 0x00));
}

// The K's colours in pixel art: the stem light to dark grey from the top, the
// arm red, the leg yellow, each a shade darker in its lower half.
const QHash<QChar, QRgb> kLetterColours{
    {QLatin1Char('A'), 0xFFF2F2F2}, {QLatin1Char('B'), 0xFFC8CACD}, {QLatin1Char('C'), 0xFF9EA1A5},
    {QLatin1Char('r'), 0xFFF8402E}, {QLatin1Char('R'), 0xFFC8141A}, {QLatin1Char('y'), 0xFFFFE04E},
    {QLatin1Char('Y'), 0xFFF0A800}};

// The K of the three smallest icons, pixel by pixel, with the row it starts
// on. The stem stands upright (a lean of a pixel only blurs its edges), the
// arm steps one pixel a row and the leg one every two rows; a column of black
// keeps the arm off the stem and a diagonal one the leg off the arm.
struct PixelK {
  int top;
  QStringList rows;
};

PixelK PixelKFor(int size) {
  if (size <= 16)
    return {4,
            {QStringLiteral("....AA....rrr..."),
             QStringLiteral("....AA...rrr...."),
             QStringLiteral("....AA..rrr....."),
             QStringLiteral("....BB.RRR......"),
             QStringLiteral("....BB.RR.yyy..."),
             QStringLiteral("....CC.R..yyy..."),
             QStringLiteral("....CC.....YYY.."),
             QStringLiteral("....CC.....YYY..")}};
  if (size <= 20)
    return {5,
            {QStringLiteral(".....AAA.....rrr...."),
             QStringLiteral(".....AAA....rrr....."),
             QStringLiteral(".....AAA...rrr......"),
             QStringLiteral(".....BBB..rrr......."),
             QStringLiteral(".....BBB.RRR.y......"),
             QStringLiteral(".....BBB.RR.yy......"),
             QStringLiteral(".....CCC.R..yyy....."),
             QStringLiteral(".....CCC....YYY....."),
             QStringLiteral(".....CCC.....YYY...."),
             QStringLiteral(".....CCC.....YYY....")}};
  return {6,
          {QStringLiteral("......AAAA.....rrrr....."),
           QStringLiteral("......AAAA....rrrr......"),
           QStringLiteral("......AAAA...rrrr......."),
           QStringLiteral("......AAAA..rrrr........"),
           QStringLiteral("......BBBB.RRRR........."),
           QStringLiteral("......BBBB.RRR.y........"),
           QStringLiteral("......BBBB.RR.yyy......."),
           QStringLiteral("......BBBB.R.yyyy......."),
           QStringLiteral("......CCCC....YYYY......"),
           QStringLiteral("......CCCC....YYYY......"),
           QStringLiteral("......CCCC.....YYYY....."),
           QStringLiteral("......CCCC.....YYYY.....")}};
}

// The emblem at 32 pixels or less. Its rim is the outermost ring of pixels
// and lighter than in the large emblem, so that the disc keeps its edge on a
// dark taskbar; the gloss is left out below 32, where it would only grey the K.
QImage SmallEmblem(int size, bool leg) {
  QImage image = NewCanvas(size, size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const double unit = size / 256.0;

  QRadialGradient disc(QPointF(104, 92) * unit, 150 * unit);
  disc.setColorAt(0, QColor(0x38, 0x38, 0x3A));
  disc.setColorAt(0.55, QColor(0x10, 0x10, 0x12));
  disc.setColorAt(1, QColor(0x00, 0x00, 0x00));
  painter.setBrush(disc);
  painter.drawEllipse(QRectF(0, 0, size, size));
  QLinearGradient rim(QPointF(0, 0), QPointF(0, size));
  rim.setColorAt(0, QColor(0xD4, 0xD4, 0xD8));
  rim.setColorAt(0.5, QColor(0x68, 0x68, 0x6C));
  rim.setColorAt(1, QColor(0xA8, 0xA8, 0xAC));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QBrush(rim), 1));
  painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
  painter.setPen(Qt::NoPen);

  if (size < 32) {
    PixelK k = PixelKFor(size);
    if (!leg)
      for (QString& row : k.rows)
        row.replace(QLatin1Char('y'), QLatin1Char('.')).replace(QLatin1Char('Y'), QLatin1Char('.'));
    painter.end();
    DrawPixels(image, QPoint(0, k.top), k.rows, kLetterColours);
    return image;
  }
  // At 32 the K keeps the large emblem's lean and gaps, its edges moved onto
  // whole pixels where they run straight.
  FillStem(painter, {{QPointF(10, 7), QPointF(15, 7), QPointF(13, 25), QPointF(8, 25)}});
  FillArm(painter,
          {{QPointF(22, 7), QPointF(27, 7), QPointF(14.625, 19.375), QPointF(15.25, 13.75)}});
  if (leg)
    FillLeg(painter, {{QPointF(18, 17), QPointF(21 + 1 / 3.0, 13 + 2 / 3.0), QPointF(27, 25),
                       QPointF(22, 25)}});

  QPainterPath upper;
  upper.addEllipse(QPointF(128, 80) * unit, 98 * unit, 62 * unit);
  QLinearGradient gloss(QPointF(0, 18 * unit), QPointF(0, 142 * unit));
  gloss.setColorAt(0, QColor(255, 255, 255, 56));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setBrush(gloss);
  painter.drawPath(upper);
  return image;
}

QImage LargeEmblem(int size, bool leg) {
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
  const QPolygonF legShape{
      {QPointF(143, 143), QPointF(168, 117), QPointF(218, 200), QPointF(172, 200)}};
  FillStem(painter, stem);
  FillArm(painter, arm);
  if (leg) FillLeg(painter, legShape);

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

}  // namespace

QImage Emblem(int size) { return LargeEmblem(size, true); }

QImage EmblemIcon(int size, bool leg) {
  return size <= 32 ? SmallEmblem(size, leg) : LargeEmblem(size, leg);
}

}  // namespace korvalin::artwork

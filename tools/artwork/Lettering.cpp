/*
 * Turns text into outline paths, paints them with a fill, an edge and a blurred shadow, and
 * measures whether texts fit their boxes. A caller makes a font, takes the path from it, draws the
 * shadow and then the lettering on top. The fit check runs apart from the drawing: it adds to two
 * lists that last as long as the program, and nothing here empties them.
 */
#include "Lettering.h"

#include "Canvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>

namespace korvalin::artwork {

// Sized in pixels, not points, so the result does not depend on the screen's resolution. CheckFits
// relies on this, as it multiplies the pixel size.
QFont Face(const QString& family, int pixels, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

double TextWidth(const QString& text, const QFont& font) {
  return QFontMetricsF(font).horizontalAdvance(text);
}

QPainterPath TextPath(const QString& text, const QFont& font, const QRectF& box) {
  QPainterPath path;
  path.addText(QPointF(0, 0), font, text);
  const QFontMetricsF metrics(font);
  // Centre on the advance width (not the ink) so that italics sit as typeset,
  // and on the cap height so that accents do not push the line down.
  const double width = metrics.horizontalAdvance(text);
  const double capHeight = metrics.capHeight();
  // The path was laid out with its baseline at 0, and y grows downwards. With a box centre at y 28
  // and capitals 20 high, the baseline goes to 38 and the capitals span 18 to 38.
  path.translate(box.center().x() - width / 2, box.center().y() + capHeight / 2);
  return path;
}

void CheckFits(const QPainter& painter, const QString& text, const QFont& font, const QRectF& box) {
  const double scale = PixelsPerUnit(painter);
  QFont scaled = font;
  scaled.setPixelSize(int(std::lround(font.pixelSize() * scale)));
  // Absolute spacing is a number of pixels and must grow with the scale; percentage spacing
  // follows the font size by itself.
  if (font.letterSpacingType() == QFont::AbsoluteSpacing)
    scaled.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * scale);
  const QSizeF room = box.size() * scale;
  // The layout area is four times the room, so a text that is too large is still measured in full.
  // Without a wrap flag, lines break at "\n" alone.
  const QSizeF needed =
      QFontMetricsF(scaled).boundingRect(QRectF(QPointF(0, 0), room * 4), Qt::AlignLeft | Qt::AlignTop, text).size();
  const QString measure = QStringLiteral("\"%1\" at %2x needs %3 x %4 pixels, has %5 x %6")
                              .arg(QString(text).replace(u'\n', u'|'))
                              .arg(scale)
                              .arg(needed.width(), 0, 'f', 1)
                              .arg(needed.height(), 0, 'f', 1)
                              .arg(room.width(), 0, 'f', 1)
                              .arg(room.height(), 0, 'f', 1);
  FitMeasures().append(measure);
  if (needed.width() > room.width() || needed.height() > room.height()) FitProblems().append(measure);
}

QStringList& FitProblems() {
  static QStringList problems;
  return problems;
}

QStringList& FitMeasures() {
  static QStringList measures;
  return measures;
}

void DrawShadow(QPainter& painter, const QPainterPath& path, QColor colour, int blur,
                QPointF offset) {
  auto* target = dynamic_cast<QImage*>(painter.device());
  if (target == nullptr) return;
  QImage layer = NewCanvas(target->width(), target->height());
  {
    QPainter shadow(&layer);
    shadow.setRenderHint(QPainter::Antialiasing);
    shadow.setTransform(painter.transform());
    // Applied after the painter's transform, so the offset is in picture units: (1.5, 2) at 2x
    // moves the shadow by 3 and 4 pixels.
    shadow.translate(offset);
    shadow.setPen(Qt::NoPen);
    shadow.setBrush(colour);
    shadow.drawPath(path);
  }
  painter.save();
  painter.resetTransform();
  // The blur is given in picture units; the layer is in device pixels.
  painter.drawImage(0, 0, Blurred(layer, int(std::lround(blur * PixelsPerUnit(painter)))));
  painter.restore();
}

void DrawLettering(QPainter& painter, const QPainterPath& path, const QBrush& fill, QColor edge,
                   double edgeWidth) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // The stroke is centred on the outline and goes down first, so an opaque fill hides its inner
  // half: a width of 3.5 shows as 1.75.
  if (edgeWidth > 0) {
    painter.setPen(QPen(edge, edgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace korvalin::artwork

// The icons of the Windows program files: the emblem, and for the command
// line, the server and the setup a badge in the lower right corner that tells
// them apart in Explorer, the Start menu and the taskbar. The badges of the
// three smallest sizes are drawn pixel by pixel; from 32 pixels up they are
// drawn from shapes on a 16-unit grid whose straight edges fall on whole pixels.
#include "Canvas.h"
#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace korvalin::artwork {

namespace {

// A badge drawn pixel by pixel: one string a row, one letter a pixel, each
// letter a colour of `colours`; '.' is transparent.
struct PixelBadge {
  QStringList rows;
  QHash<QChar, QRgb> colours;
};

QImage FromPixels(const PixelBadge& badge) {
  QImage image = NewCanvas(int(badge.rows.first().size()), int(badge.rows.size()));
  DrawPixels(image, QPoint(0, 0), badge.rows, badge.colours);
  return image;
}

// The console's colours: a light frame with a blue title band around a black
// screen with a prompt.
const QHash<QChar, QRgb> kConsoleColours{
    {QLatin1Char('t'), 0xFF7AA8E0}, {QLatin1Char('f'), 0xFFC4CCD6}, {QLatin1Char('s'), 0xFF0C1014},
    {QLatin1Char('p'), 0xFFF0F4F8}};

PixelBadge ConsolePixels(int iconSize) {
  if (iconSize <= 16)
    return {{QStringLiteral("ttttttttt"),
             QStringLiteral("ttttttttt"),
             QStringLiteral("fsssssssf"),
             QStringLiteral("fspsssssf"),
             QStringLiteral("fsspssssf"),
             QStringLiteral("fspsppssf"),
             QStringLiteral("fsssssssf"),
             QStringLiteral("fffffffff")},
            kConsoleColours};
  if (iconSize <= 20)
    return {{QStringLiteral("ttttttttttt"),
             QStringLiteral("ttttttttttt"),
             QStringLiteral("fsssssssssf"),
             QStringLiteral("fspsssssssf"),
             QStringLiteral("fsspssssssf"),
             QStringLiteral("fssspsssssf"),
             QStringLiteral("fsspssssssf"),
             QStringLiteral("fspsspppssf"),
             QStringLiteral("fsssssssssf"),
             QStringLiteral("fffffffffff")},
            kConsoleColours};
  return {{QStringLiteral("ttttttttttttt"),
           QStringLiteral("ttttttttttttt"),
           QStringLiteral("ttttttttttttt"),
           QStringLiteral("fsssssssssssf"),
           QStringLiteral("fsssssssssssf"),
           QStringLiteral("fsppssssssssf"),
           QStringLiteral("fssppsssssssf"),
           QStringLiteral("fsssppssssssf"),
           QStringLiteral("fssppsssssssf"),
           QStringLiteral("fsppsspppppsf"),
           QStringLiteral("fsssssssssssf"),
           QStringLiteral("fffffffffffff")},
          kConsoleColours};
}

// The server's colours: two light cases with a dark outline, each with a
// green lamp and a dark slot.
const QHash<QChar, QRgb> kServerColours{
    {QLatin1Char('k'), 0xFF262C34}, {QLatin1Char('W'), 0xFFF4F6F8}, {QLatin1Char('w'), 0xFFB8C0C8},
    {QLatin1Char('g'), 0xFF3CE050}, {QLatin1Char('s'), 0xFF505A66}};

PixelBadge ServerPixels(int iconSize) {
  if (iconSize <= 16)
    return {{QStringLiteral("kkkkkkkkk"),
             QStringLiteral("kWWWWWWWk"),
             QStringLiteral("kwgwssswk"),
             QStringLiteral("kwwwwwwwk"),
             QStringLiteral("kkkkkkkkk"),
             QStringLiteral("kWWWWWWWk"),
             QStringLiteral("kwgwssswk"),
             QStringLiteral("kwwwwwwwk"),
             QStringLiteral("kkkkkkkkk")},
            kServerColours};
  if (iconSize <= 20)
    return {{QStringLiteral("kkkkkkkkkkk"),
             QStringLiteral("kWWWWWWWWWk"),
             QStringLiteral("kwwwwwwwwwk"),
             QStringLiteral("kwgwwsssswk"),
             QStringLiteral("kwwwwwwwwwk"),
             QStringLiteral("kkkkkkkkkkk"),
             QStringLiteral("kWWWWWWWWWk"),
             QStringLiteral("kwwwwwwwwwk"),
             QStringLiteral("kwgwwsssswk"),
             QStringLiteral("kwwwwwwwwwk"),
             QStringLiteral("kkkkkkkkkkk")},
            kServerColours};
  return {{QStringLiteral("kkkkkkkkkkkkk"),
           QStringLiteral("kWWWWWWWWWWWk"),
           QStringLiteral("kwggwwwsssswk"),
           QStringLiteral("kwggwwwwwwwwk"),
           QStringLiteral("kwwwwwwsssswk"),
           QStringLiteral("kwwwwwwwwwwwk"),
           QStringLiteral("kkkkkkkkkkkkk"),
           QStringLiteral("kWWWWWWWWWWWk"),
           QStringLiteral("kwggwwwsssswk"),
           QStringLiteral("kwggwwwwwwwwk"),
           QStringLiteral("kwwwwwwsssswk"),
           QStringLiteral("kwwwwwwwwwwwk"),
           QStringLiteral("kkkkkkkkkkkkk")},
          kServerColours};
}

// The setup's colours: a green arrow with a dark edge into a grey tray.
const QHash<QChar, QRgb> kSetupColours{
    {QLatin1Char('G'), 0xFF0E5A1C}, {QLatin1Char('g'), 0xFF5CD24A}, {QLatin1Char('h'), 0xFFA4F08C},
    {QLatin1Char('k'), 0xFF3A424C}, {QLatin1Char('l'), 0xFFD0D6DC}};

PixelBadge SetupPixels(int iconSize) {
  if (iconSize <= 16)
    return {{QStringLiteral("...GGG..."),
             QStringLiteral("...GhG..."),
             QStringLiteral(".GGGgGGG."),
             QStringLiteral("..GgggG.."),
             QStringLiteral("...GgG..."),
             QStringLiteral("....G...."),
             QStringLiteral("kl.....lk"),
             QStringLiteral("klllllllk"),
             QStringLiteral("kkkkkkkkk")},
            kSetupColours};
  if (iconSize <= 20)
    return {{QStringLiteral("....GGG...."),
             QStringLiteral("....GhG...."),
             QStringLiteral("....GgG...."),
             QStringLiteral("..GGGgGGG.."),
             QStringLiteral("...GgggG..."),
             QStringLiteral("....GgG...."),
             QStringLiteral(".....G....."),
             QStringLiteral("kk.......kk"),
             QStringLiteral("kl.......lk"),
             QStringLiteral("klllllllllk"),
             QStringLiteral("kkkkkkkkkkk")},
            kSetupColours};
  return {{QStringLiteral("....GGGGG...."),
           QStringLiteral("....GhggG...."),
           QStringLiteral("....GhggG...."),
           QStringLiteral(".GGGGhggGGGG."),
           QStringLiteral("..GhhgggggG.."),
           QStringLiteral("...GhgggG...."),
           QStringLiteral("....GggG....."),
           QStringLiteral(".....GG......"),
           QStringLiteral("kk.........kk"),
           QStringLiteral("kl.........lk"),
           QStringLiteral("kl.........lk"),
           QStringLiteral("klllllllllllk"),
           QStringLiteral("kkkkkkkkkkkkk")},
          kSetupColours};
}

// Badges of 32 pixels and more are drawn on a grid of 16 units to the badge's
// side; Snap puts a coordinate on the nearest whole pixel.
struct Grid {
  double unit;
  double Snap(double v) const { return std::round(v * unit); }
  QRectF Rect(double x, double y, double w, double h) const {
    const double left = Snap(x);
    const double top = Snap(y);
    return QRectF(left, top, Snap(x + w) - left, Snap(y + h) - top);
  }
  // A pen as wide as `units`, never thinner than a pixel.
  double Line(double units) const { return std::max(1.0, std::round(units * unit)); }
};

QLinearGradient Vertical(const QRectF& box, QColor top, QColor bottom) {
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  return gradient;
}

// The dark edge of a shape, with sharp corners.
QPen EdgePen(QColor colour, const Grid& g) {
  return QPen(colour, g.Line(0.7), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

void DrawConsole(QPainter& painter, const Grid& g) {
  const QRectF window = g.Rect(0, 1, 16, 14);
  const double corner = g.unit;
  painter.setPen(Qt::NoPen);
  painter.setBrush(Vertical(window, QColor(0xE0, 0xE6, 0xEC), QColor(0xA4, 0xAE, 0xBA)));
  painter.drawRoundedRect(window, corner, corner);
  const QRectF title = g.Rect(0, 1, 16, 3);
  painter.setBrush(Vertical(title, QColor(0x9C, 0xC4, 0xF4), QColor(0x4C, 0x84, 0xD0)));
  painter.setClipRect(title);
  painter.drawRoundedRect(window, corner, corner);
  painter.setClipping(false);
  const QRectF screen = g.Rect(1, 4, 14, 10);
  painter.setBrush(Vertical(screen, QColor(0x1C, 0x22, 0x2A), QColor(0x06, 0x08, 0x0C)));
  painter.drawRect(screen);
  // The prompt: a chevron and the cursor after it.
  const QColor light(0xF0, 0xF4, 0xF8);
  painter.setPen(QPen(light, g.Line(1.6), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(QPolygonF{{QPointF(g.Snap(3.2), g.Snap(6.2)),
                                  QPointF(g.Snap(6), g.Snap(8.8)),
                                  QPointF(g.Snap(3.2), g.Snap(11.4))}});
  painter.setPen(Qt::NoPen);
  painter.fillRect(g.Rect(7.6, 10.4, 4.2, 1.6), light);
}

void DrawServer(QPainter& painter, const Grid& g) {
  const QColor edge(0x26, 0x2C, 0x34);
  for (double top : {0, 8}) {
    const QRectF box = g.Rect(0, top, 16, 8);
    const double pen = g.Line(0.7);
    const QRectF inner = box.adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    painter.setPen(QPen(edge, pen));
    painter.setBrush(Vertical(box, QColor(0xF6, 0xF8, 0xFA), QColor(0xA8, 0xB2, 0xBC)));
    painter.drawRoundedRect(inner, g.unit, g.unit);
    // The lamp, lit, with a small glow.
    const QPointF lamp(g.Snap(3.2), g.Snap(top + 4));
    DrawGlow(painter, lamp, 2.2 * g.unit, QColor(0x60, 0xFF, 0x70, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3C, 0xE0, 0x50));
    painter.drawEllipse(lamp, 1.1 * g.unit, 1.1 * g.unit);
    // Two slots, as of drives.
    painter.fillRect(g.Rect(7, top + 2.5, 6.5, 1), QColor(0x50, 0x5A, 0x66));
    painter.fillRect(g.Rect(7, top + 4.5, 6.5, 1), QColor(0x50, 0x5A, 0x66));
  }
}

void DrawSetup(QPainter& painter, const Grid& g) {
  // The tray: an open box seen from the front.
  const QPolygonF tray{{QPointF(g.Snap(0.5), g.Snap(8.5)), QPointF(g.Snap(3.5), g.Snap(8.5)),
                        QPointF(g.Snap(3.5), g.Snap(12.5)), QPointF(g.Snap(12.5), g.Snap(12.5)),
                        QPointF(g.Snap(12.5), g.Snap(8.5)), QPointF(g.Snap(15.5), g.Snap(8.5)),
                        QPointF(g.Snap(15.5), g.Snap(15.5)), QPointF(g.Snap(0.5), g.Snap(15.5))}};
  painter.setPen(EdgePen(QColor(0x2E, 0x34, 0x3C), g));
  painter.setBrush(
      Vertical(tray.boundingRect(), QColor(0xF0, 0xF2, 0xF4), QColor(0x98, 0xA2, 0xAE)));
  painter.drawPolygon(tray);
  // The arrow, pointing down into it.
  const QPolygonF arrow{{QPointF(g.Snap(6), g.Snap(0.5)), QPointF(g.Snap(10), g.Snap(0.5)),
                         QPointF(g.Snap(10), g.Snap(5.5)), QPointF(g.Snap(13.5), g.Snap(5.5)),
                         QPointF(g.Snap(8), g.Snap(11.5)), QPointF(g.Snap(2.5), g.Snap(5.5)),
                         QPointF(g.Snap(6), g.Snap(5.5))}};
  QLinearGradient green(arrow.boundingRect().topLeft(), arrow.boundingRect().bottomRight());
  green.setColorAt(0, QColor(0xA4, 0xF0, 0x8C));
  green.setColorAt(0.5, QColor(0x4C, 0xC4, 0x3C));
  green.setColorAt(1, QColor(0x1E, 0x8A, 0x28));
  painter.setPen(EdgePen(QColor(0x0E, 0x5A, 0x1C), g));
  painter.setBrush(green);
  painter.drawPolygon(arrow);
}

QImage Badge(Program program, int iconSize) {
  if (iconSize <= 24) {
    switch (program) {
      case Program::CommandLine: return FromPixels(ConsolePixels(iconSize));
      case Program::Server: return FromPixels(ServerPixels(iconSize));
      case Program::Setup: return FromPixels(SetupPixels(iconSize));
      case Program::Window: break;
    }
    return {};
  }
  // Half the icon's side.
  const int side = iconSize / 2;
  QImage image = NewCanvas(side, side);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const Grid grid{side / 16.0};
  switch (program) {
    case Program::CommandLine: DrawConsole(painter, grid); break;
    case Program::Server: DrawServer(painter, grid); break;
    case Program::Setup: DrawSetup(painter, grid); break;
    case Program::Window: break;
  }
  return image;
}

}  // namespace

QImage ProgramIcon(Program program, int size) {
  if (program == Program::Window) return EmblemIcon(size);
  QImage image = EmblemIcon(size, false);
  const QImage badge = Badge(program, size);
  const QPoint corner(size - badge.width(), size - badge.height());
  // The badge sits in a black margin cut out of the emblem, a pixel wide up
  // to 32 pixels, which holds it apart from the arm and the rim behind it;
  // outside the disc nothing is added.
  const int margin = std::max(1, size / 32);
  const auto covered = [&](int x, int y) {
    const QPoint p = QPoint(x, y) - corner;
    return badge.rect().contains(p) && qAlpha(badge.pixel(p)) >= 128;
  };
  for (int y = corner.y() - margin; y < size; ++y)
    for (int x = corner.x() - margin; x < size; ++x) {
      if (covered(x, y)) continue;
      bool near = false;
      for (int dy = -margin; dy <= margin && !near; ++dy)
        for (int dx = -margin; dx <= margin && !near; ++dx) near = covered(x + dx, y + dy);
      if (near) image.setPixel(x, y, qRgba(0, 0, 0, qAlpha(image.pixel(x, y))));
    }
  QPainter painter(&image);
  painter.drawImage(corner, badge);
  return image;
}

}  // namespace korvalin::artwork

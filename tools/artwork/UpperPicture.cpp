// The main window's upper picture: the historic peninsula at dusk seen from the
// sea, domes and minarets floodlit along the horizon, a lit tower on its islet
// at the right, deep blue sky with the last orange glow at the lower left. The
// upper part stays calm sky: the window writes its texts over it.
#include "Canvas.h"
#include "Pictures.h"
#include "Random.h"
#include "Skyline.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace korvalin::artwork {

namespace {

constexpr int kWidth = 436;
constexpr int kHeight = 291;
constexpr double kHorizon = 246;    // where the old city meets the sea
constexpr double kIsletFoot = 263;  // where the islet meets the sea
constexpr double kTowerX = 389;

double Bump(double x, double centre, double width) {
  const double u = (x - centre) / width;
  return std::exp(-u * u);
}

// The hills of the old city; it ends in a point at about x = 352.
double Ground(double x) {
  const double hills = 19 * Bump(x, 98, 52) + 9 * Bump(x, 178, 34) + 13 * Bump(x, 262, 50) + 4;
  const double point = std::clamp((356 - x) / 14.0, 0.0, 1.0);
  return kHorizon - hills * point;
}

void PaintSky(QPainter& painter, Random& random) {
  QLinearGradient sky(0, 0, 0, kHorizon);
  sky.setColorAt(0.0, QColor(0x06, 0x0E, 0x26));
  sky.setColorAt(0.3, QColor(0x0B, 0x1C, 0x48));
  sky.setColorAt(0.62, QColor(0x16, 0x33, 0x74));
  sky.setColorAt(0.86, QColor(0x2C, 0x4E, 0x96));
  sky.setColorAt(1.0, QColor(0x5C, 0x6E, 0xA6));
  painter.fillRect(QRectF(0, 0, kWidth, kHorizon + 1), sky);

  // The sun has set beyond the lower left: a wide violet band, then orange.
  auto glow = [&](QPointF centre, double radius, double aspect,
                  QList<QPair<double, QColor>> stops) {
    painter.save();
    painter.translate(centre);
    painter.scale(aspect, 1);
    QRadialGradient gradient(QPointF(0, 0), radius);
    for (const auto& stop : stops) gradient.setColorAt(stop.first, stop.second);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.restore();
  };
  painter.save();
  painter.setClipRect(QRectF(0, 0, kWidth, kHorizon + 1));
  glow(QPointF(40, kHorizon + 10), 150, 1.9,
       {{0.0, QColor(150, 90, 140, 110)},
        {0.6, QColor(90, 70, 140, 45)},
        {1.0, QColor(60, 60, 140, 0)}});
  glow(QPointF(10, kHorizon + 4), 118, 1.8,
       {{0.0, QColor(255, 176, 84, 250)},
        {0.25, QColor(255, 136, 60, 190)},
        {0.6, QColor(225, 92, 70, 70)},
        {1.0, QColor(200, 80, 80, 0)}});
  glow(QPointF(0, kHorizon), 38, 1.6,
       {{0.0, QColor(255, 230, 160, 230)}, {1.0, QColor(255, 190, 100, 0)}});

  // Thin clouds low over the city, lit from below near the glow, and a few high
  // wisps. Drawn on their own layer and blurred, so that they stay soft.
  const double unit = PixelsPerUnit(painter);
  QImage clouds = NewCanvas(int(kWidth * unit), int(kHeight * unit));
  {
    QPainter layer(&clouds);
    layer.setRenderHint(QPainter::Antialiasing);
    layer.scale(unit, unit);
    layer.setPen(Qt::NoPen);
    for (int cloud = 0; cloud < 8; ++cloud) {
      const double cy = random.Uniform(176, 228);
      const double cx = random.Uniform(-20, kWidth);
      const double span = random.Uniform(60, 160);
      for (int puff = 0; puff < 30; ++puff) {
        const double x = cx + random.Uniform(-span / 2, span / 2);
        const double y = cy + random.Normal() * 2.0;
        const double warmth =
            std::clamp(1.0 - x / 200.0, 0.0, 1.0) * std::clamp((y - 160) / 60, 0.0, 1.0);
        QColor c = Mix(QColor(34, 44, 86), QColor(255, 150, 110), warmth);
        c.setAlpha(int(random.Uniform(30, 70) * (0.5 + warmth)));
        layer.setBrush(c);
        layer.drawEllipse(QPointF(x, y), random.Uniform(10, 30), random.Uniform(1.0, 2.6));
      }
    }
    for (int puff = 0; puff < 26; ++puff) {
      layer.setBrush(QColor(110, 130, 190, int(random.Uniform(10, 22))));
      layer.drawEllipse(QPointF(random.Uniform(180, 460), random.Uniform(60, 110)),
                        random.Uniform(25, 60), random.Uniform(1.5, 3.5));
    }
  }
  painter.drawImage(QRectF(0, 0, kWidth, kHeight), Blurred(clouds, int(3 * unit)));

  // Stars, denser towards the top where the sky is darkest.
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < 70; ++i) {
    const double y = std::pow(random.Uniform(), 1.8) * 150;
    const double x = random.Uniform(0, kWidth);
    const double fade = 1.0 - y / 170;
    painter.setBrush(QColor(220, 230, 255, int(random.Uniform(40, 200) * fade)));
    const double r = random.Uniform(0.25, 0.6);
    painter.drawEllipse(QPointF(x, y), r, r);
  }

  // A young crescent moon up on the right, clear of the window's texts.
  const QPointF moon(364, 70);
  DrawGlow(painter, moon, 22, QColor(200, 215, 255, 60));
  QPainterPath disc;
  disc.addEllipse(moon, 5.2, 5.2);
  QPainterPath bite;
  bite.addEllipse(moon + QPointF(2.4, -1.4), 4.6, 4.6);
  painter.setBrush(QColor(0xFF, 0xF6, 0xDC));
  painter.drawPath(disc.subtracted(bite));
  painter.restore();
}

void PaintFarShore(QPainter& painter, Random& random) {
  // The far shore: low hazy hills with a scatter of tiny lights.
  QPainterPath hills;
  hills.moveTo(0, kHorizon + 1);
  for (double x = 0; x <= kWidth; x += 4)
    hills.lineTo(x, kHorizon - 3.5 - 2.5 * std::sin(x / 23.0) - 1.5 * std::sin(x / 7.3 + 1));
  hills.lineTo(kWidth, kHorizon + 1);
  hills.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x2A, 0x36, 0x62));
  painter.drawPath(hills);
  for (int i = 0; i < 110; ++i) {
    const double x = random.Uniform(200, kWidth);
    painter.setBrush(QColor(255, 214, 150, int(random.Uniform(60, 190))));
    painter.drawRect(QRectF(x, kHorizon - random.Uniform(0.5, 5.0), 0.6, 0.6));
  }
}

void PaintOldCity(QPainter& painter, Random& random) {
  const Lighting floodlit{QColor(0xFF, 0xD2, 0x8E), QColor(0x58, 0x52, 0x6C),
                          QColor(0xFF, 0xE0, 0x90)};
  const Lighting golden{QColor(0xF2, 0xC0, 0x7E), QColor(0x4E, 0x4C, 0x6A),
                        QColor(0xFF, 0xD8, 0x88)};
  const Lighting distant{QColor(0xC8, 0xA8, 0x88), QColor(0x42, 0x4A, 0x70),
                         QColor(0xFF, 0xD0, 0x90)};
  const Lighting rosy{QColor(0xF2, 0xAC, 0x8C), QColor(0x60, 0x4A, 0x66), QColor(0xFF, 0xD0, 0x90)};

  // The hills themselves, then the town climbing them in rows, the farther rows
  // hazier.
  QPainterPath hills;
  hills.moveTo(-5, kHorizon + 1);
  for (double x = -5; x <= 362; x += 2) hills.lineTo(x, Ground(x) + 1.5);
  hills.lineTo(362, kHorizon + 1);
  hills.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x14, 0x1C, 0x36));
  painter.drawPath(hills);
  const QColor rows[] = {QColor(0x24, 0x2E, 0x52), QColor(0x1E, 0x28, 0x48),
                         QColor(0x18, 0x22, 0x3E)};
  for (int row = 0; row < 3; ++row) {
    const double drop = row * 4.5;
    const auto ground = [drop](double x) { return std::min(kHorizon - 1, Ground(x) + drop); };
    DrawHouses(painter, random, -4, 356, ground, 3, 12 - row * 2, rows[row], 0.34 + 0.06 * row);
  }
  DrawTrees(painter, random, 296, 350, Ground, 3.0, QColor(0x10, 0x1A, 0x2C));
  DrawTrees(painter, random, 140, 160, Ground, 2.4, QColor(0x10, 0x1A, 0x2C));

  DrawMosque(painter, {98, Ground(98) + 3, 12.5, 4, golden});
  DrawMosque(painter, {178, Ground(178) + 2, 7.5, 2, distant});
  DrawMosque(painter, {320, Ground(320) + 2, 10, 4, rosy});
  DrawMosque(painter, {258, Ground(258) + 3, 11.5, 6, floodlit});

  // The quarter along the shore, nearer and a little darker.
  const auto quay = [](double) { return kHorizon - 0.5; };
  DrawHouses(painter, random, -4, 236, quay, 2.5, 8, QColor(0x12, 0x1A, 0x32), 0.32);
  DrawMosque(painter, {36, kHorizon - 3, 8, 2, golden});
  DrawHouses(painter, random, 236, 350, quay, 2, 5, QColor(0x12, 0x1A, 0x32), 0.28);

  // The quay wall and its row of street lamps.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x10, 0x16, 0x28));
  painter.drawRect(QRectF(-2, kHorizon - 1.4, 358, 1.6));
  for (double x = 2; x < 352; x += random.Uniform(4, 8)) {
    painter.setBrush(QColor(255, 200, 120, 230));
    painter.drawEllipse(QPointF(x, kHorizon - 1.6), 0.5, 0.5);
    DrawGlow(painter, QPointF(x, kHorizon - 1.6), 3.0, QColor(255, 170, 90, 70));
  }
}

void PaintIslet(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const Lighting stone{QColor(0xF8, 0xC8, 0x88), QColor(0x6A, 0x58, 0x66),
                       QColor(0xFF, 0xE8, 0xA8)};

  // Rocks and the quay around the islet.
  QPainterPath rocks;
  rocks.moveTo(352, kIsletFoot);
  rocks.cubicTo(356, 258, 362, 257.5, 368, 257);
  rocks.lineTo(414, 256.5);
  rocks.cubicTo(420, 257, 426, 258.5, 430, kIsletFoot);
  rocks.closeSubpath();
  QLinearGradient rock(0, 256, 0, kIsletFoot);
  rock.setColorAt(0, QColor(0x8C, 0x70, 0x60));
  rock.setColorAt(1, QColor(0x24, 0x20, 0x2A));
  painter.setBrush(rock);
  painter.drawPath(rocks);

  // The low building around the tower's foot, with arched lit windows.
  const QRectF hall(364, 244.5, 52, 12.5);
  QLinearGradient wall(0, hall.top(), 0, hall.bottom());
  wall.setColorAt(0, stone.shade);
  wall.setColorAt(1, stone.lit);
  painter.setBrush(wall);
  painter.drawRect(hall);
  painter.setBrush(stone.shade.darker(115));
  painter.drawRect(QRectF(hall.left() - 1, hall.top() - 1.2, hall.width() + 2, 1.4));
  for (double x = hall.left() + 3; x < hall.right() - 3; x += 6.5) {
    if (std::abs(x + 1 - kTowerX) < 9) continue;
    painter.setBrush(stone.window);
    painter.drawRoundedRect(QRectF(x, hall.top() + 4, 2.2, 4.5), 1.1, 1.1);
  }

  // The tower: floodlit stone, two storeys of arched windows, a cornice.
  const double w = 14;
  const QRectF tower(kTowerX - w / 2, 214, w, 31);
  QLinearGradient across(tower.left(), 0, tower.right(), 0);
  across.setColorAt(0, stone.lit);
  across.setColorAt(0.55, Mix(stone.lit, stone.shade, 0.35));
  across.setColorAt(1, stone.shade);
  painter.setBrush(across);
  painter.drawRect(tower);
  QLinearGradient dusk(0, tower.top(), 0, tower.bottom());
  dusk.setColorAt(0, QColor(40, 50, 100, 90));
  dusk.setColorAt(1, QColor(40, 50, 100, 0));
  painter.setBrush(dusk);
  painter.drawRect(tower);
  for (double y : {221.0, 232.0})
    for (double dx : {-3.5, 1.5}) {
      painter.setBrush(stone.window);
      painter.drawRoundedRect(QRectF(kTowerX + dx, y, 2.0, 4.6), 1.0, 1.0);
    }
  painter.setBrush(stone.shade);
  painter.drawRect(QRectF(tower.left() - 1.5, tower.top() - 1.8, w + 3, 2.2));

  // The lantern: a glazed drum burning bright, under a lead cupola and a spire.
  const QRectF lantern(kTowerX - 4.5, 204, 9, 10);
  painter.setBrush(QColor(0xFF, 0xF2, 0xC0));
  painter.drawRect(lantern);
  painter.setBrush(QColor(0xC8, 0x90, 0x50));
  for (double x = lantern.left() + 2.2; x < lantern.right() - 1; x += 2.3)
    painter.drawRect(QRectF(x, lantern.top(), 0.5, lantern.height()));
  painter.setBrush(stone.shade.darker(120));
  painter.drawRect(QRectF(lantern.left() - 1, lantern.top() - 1, lantern.width() + 2, 1.3));
  QPainterPath cupola;
  cupola.moveTo(kTowerX - 5, 203.2);
  cupola.cubicTo(kTowerX - 5, 198, kTowerX - 1, 196.5, kTowerX, 195.5);
  cupola.cubicTo(kTowerX + 1, 196.5, kTowerX + 5, 198, kTowerX + 5, 203.2);
  cupola.closeSubpath();
  QLinearGradient lead(kTowerX - 5, 0, kTowerX + 5, 0);
  lead.setColorAt(0, QColor(0xA0, 0x98, 0xA0));
  lead.setColorAt(1, QColor(0x3C, 0x40, 0x5A));
  painter.setBrush(lead);
  painter.drawPath(cupola);
  painter.setPen(QPen(QColor(0xE0, 0xC0, 0x88), 0.5));
  painter.drawLine(QPointF(kTowerX, 195.5), QPointF(kTowerX, 190));
  painter.setPen(Qt::NoPen);

  // A flag on the roof of the hall.
  painter.setPen(QPen(QColor(0xC8, 0xC0, 0xB0), 0.45));
  painter.drawLine(QPointF(411, 243.5), QPointF(411, 232));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xE0, 0x1A, 0x1A));
  painter.drawRect(QRectF(411.2, 232, 5.5, 3.6));
  painter.setBrush(QColor(255, 255, 255, 200));
  painter.drawEllipse(QPointF(413.4, 233.8), 0.8, 0.8);
}

// A commuter ferry crossing, lit windows along its side.
void PaintFerry(QPainter& painter, double x, double waterline) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  QPainterPath hull;
  hull.moveTo(x, waterline - 3.2);
  hull.lineTo(x + 34, waterline - 3.2);
  hull.lineTo(x + 31.5, waterline);
  hull.lineTo(x + 2.5, waterline);
  hull.closeSubpath();
  painter.setBrush(QColor(0x16, 0x1C, 0x2E));
  painter.drawPath(hull);
  painter.setBrush(QColor(0xC8, 0xC4, 0xBC));
  painter.drawRect(QRectF(x + 4, waterline - 6.6, 26, 3.4));
  painter.setBrush(QColor(0x9A, 0x98, 0x98));
  painter.drawRect(QRectF(x + 8, waterline - 9.0, 17, 2.4));
  painter.setBrush(QColor(0xE8, 0x7A, 0x20));  // the funnel
  painter.drawRect(QRectF(x + 15, waterline - 12.2, 3, 3.2));
  painter.setBrush(QColor(0x20, 0x20, 0x24));
  painter.drawRect(QRectF(x + 15, waterline - 12.6, 3, 0.8));
  painter.setBrush(QColor(0xFF, 0xE0, 0x9A));
  for (double wx = x + 5.2; wx < x + 29; wx += 2.1)
    painter.drawRect(QRectF(wx, waterline - 5.6, 1.1, 1.3));
  for (double wx = x + 9.2; wx < x + 24; wx += 2.4)
    painter.drawRect(QRectF(wx, waterline - 8.3, 1.0, 1.0));
  painter.setBrush(QColor(255, 250, 230));
  painter.drawEllipse(QPointF(x + 2, waterline - 3.8), 0.6, 0.6);
  DrawGlow(painter, QPointF(x + 17, waterline - 5), 14, 1.6, QColor(255, 220, 150, 50));
}

}  // namespace

QImage UpperPicture(int scale) {
  // Drawn at twice the size asked for, then reduced.
  const int kScale = 2 * scale;
  Random random(0x15A7B0);
  QImage image = NewCanvas(kWidth * kScale, kHeight * kScale, Qt::black);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    PaintSky(painter, random);
    PaintFarShore(painter, random);
    PaintOldCity(painter, random);
  }

  // The sea mirrors sky and city, broken up by the swell.
  const Water sea{QColor(0x1A, 0x2C, 0x5A), QColor(0x06, 0x0C, 0x1E), 0.62, 0.45, 1.4, static_cast<double>(kScale)};
  const QImage above = image.copy();
  Reflect(image, above, int(kHorizon * kScale), image.height(), sea, 0x5EA);
  {
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    Random paths(0x9A7);
    // Long streaks under the brightest lights of the shore.
    for (double x : {10.0, 36.0, 62.0, 98.0, 140.0, 258.0, 300.0})
      DrawLightPath(painter, paths, x, kHorizon + 1, kHeight, 2.5, QColor(255, 190, 110, 120));
  }

  // The islet and the ferry stand nearer than the shore: each on its own layer,
  // with its own reflection.
  const Water near{QColor(), QColor(), 0.55, 0.7, 1.0, static_cast<double>(kScale)};
  constexpr double kFerryLine = 266;
  QImage ferry = NewCanvas(image.width(), image.height());
  {
    QPainter painter(&ferry);
    painter.scale(kScale, kScale);
    PaintFerry(painter, 150, kFerryLine);
  }
  Reflect(image, ferry, int(kFerryLine * kScale), image.height(), near, 0xF3, true);
  {
    QPainter painter(&image);
    painter.drawImage(0, 0, ferry);
  }
  QImage islet = NewCanvas(image.width(), image.height());
  {
    QPainter painter(&islet);
    painter.scale(kScale, kScale);
    PaintIslet(painter);
  }
  Reflect(image, islet, int(kIsletFoot * kScale), image.height(), near, 0x15E, true);
  {
    QPainter painter(&image);
    painter.drawImage(0, 0, islet);
    painter.scale(kScale, kScale);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawGlow(painter, QPointF(kTowerX, 209), 26, QColor(255, 210, 140, 110));
    DrawGlow(painter, QPointF(kTowerX, 209), 9, QColor(255, 240, 200, 160));
    Random path(0x7A1);
    DrawLightPath(painter, path, kTowerX, kIsletFoot + 1, kHeight, 3.0, QColor(255, 214, 140, 110));
  }

  AddBloom(image, 150, 12 * scale, 0.45);
  QImage picture =
      image.scaled(kWidth * scale, kHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  AddGrain(picture, 2.2, 0x6A1);
  return picture;
}

}  // namespace korvalin::artwork

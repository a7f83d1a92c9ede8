/*
 * Paints mosques, minarets, houses and trees with QPainter, and turns the finished picture into
 * water below them. Shapes go down back to front, because later ones cover earlier ones. The small
 * helpers leave their brush behind and count on the outline pen being off, while the drawing
 * functions built on them save and restore the caller's painter state. Reflect works on the pixels
 * of finished images instead of through a painter. Irregular detail comes from the caller's
 * generator or, in Reflect, from a seed, so adding or reordering draws changes what is drawn after
 * them.
 */
#include "Skyline.h"

#include "Canvas.h"
#include "Random.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace korvalin::artwork {

namespace {

// Vertical wash: floodlit at the foot, falling into the shade higher up.
QLinearGradient Wash(double top, double bottom, const Lighting& light) {
  QLinearGradient gradient(0, top, 0, bottom);
  gradient.setColorAt(0, light.shade);
  gradient.setColorAt(0.55, Mix(light.shade, light.lit, 0.6));
  gradient.setColorAt(1, light.lit);
  return gradient;
}

// Upper half of an ellipse standing on (x, base).
QPainterPath Cupola(double x, double base, double rx, double ry) {
  QPainterPath path;
  path.moveTo(x - rx, base);
  // Angles run counter-clockwise from the right, so 180 is the left foot and a sweep of -180
  // passes over the top. The rectangle is the full ellipse, twice as tall as the cupola.
  path.arcTo(QRectF(x - rx, base - ry, 2 * rx, 2 * ry), 180, -180);
  path.closeSubpath();
  return path;
}

void DrawCupola(QPainter& painter, double x, double base, double rx, double ry,
                const Lighting& light) {
  // Lead domes: grey-blue on top, warm where the floodlight grazes the rim.
  QRadialGradient gradient(QPointF(x - rx * 0.35, base + ry * 0.2), std::max(rx, ry) * 1.35);
  // The gradient's centre lies left of the axis and just below the base, so the lit colour gathers
  // at the lower left and the upper right falls into shade.
  gradient.setColorAt(0, light.lit);
  gradient.setColorAt(0.45, Mix(light.lit, light.shade, 0.55));
  gradient.setColorAt(1, light.shade.darker(125));
  painter.setBrush(gradient);
  painter.drawPath(Cupola(x, base, rx, ry));
}

// Switches the pen on for the rod and off again afterwards, as the shapes that follow are drawn
// without outlines. The minimum width keeps the rod of a tiny finial visible.
void DrawFinial(QPainter& painter, double x, double top, double length, const Lighting& light) {
  painter.setPen(QPen(Mix(light.lit, light.shade, 0.3), std::max(0.35, length * 0.08)));
  painter.drawLine(QPointF(x, top), QPointF(x, top - length));
  painter.setPen(Qt::NoPen);
  painter.setBrush(light.lit);
  painter.drawEllipse(QPointF(x, top - length * 0.55), length * 0.12, length * 0.12);
}

void DrawWindowRow(QPainter& painter, double left, double right, double y, double width,
                   double height, double gap, QColor colour) {
  painter.setBrush(colour);
  // Only whole windows are drawn, and space left over stays at the right end. With width 0.16, gap
  // 0.3 and 4 to fill, nine fit and the last ends at 3.84. Width plus gap must be above zero for
  // the loop to end.
  for (double x = left; x + width <= right; x += width + gap)
    painter.drawRoundedRect(QRectF(x, y, width, height), width / 2, width / 2);
}

}  // namespace

void DrawMinaret(QPainter& painter, double x, double base, double height, double width,
                 int balconies, const Lighting& light) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // The height runs from the ground to the cone's tip, with the finial on top of that. At height
  // 50 the cone takes 10, the shaft ends 40 above the base and the finial adds 3.
  const double coneHeight = height * 0.2;
  const double shaftTop = base - height + coneHeight;

  // Lit from the left: a horizontal wash across the shaft.
  QLinearGradient across(x - width / 2, 0, x + width / 2, 0);
  across.setColorAt(0, light.lit);
  across.setColorAt(0.6, Mix(light.lit, light.shade, 0.45));
  across.setColorAt(1, light.shade);
  painter.setBrush(across);
  painter.drawRect(QRectF(x - width / 2, shaftTop, width, base - shaftTop));
  // The wash is about twice as tall as the pedestal, which therefore shows only its brighter lower
  // half.
  painter.setBrush(Wash(base - height * 0.25, base, light));
  painter.drawRect(QRectF(x - width * 0.8, base - height * 0.12, width * 1.6, height * 0.12));

  // Galleries, evenly spread over the upper shaft, each with a thin lit rim.
  for (int i = 0; i < balconies; ++i) {
    // Dividing by balconies + 1 leaves room above the first gallery and below the last. Three of
    // them sit at 0.125, 0.23 and 0.335 of the height below the shaft's top.
    const double y = shaftTop + (height * 0.42) * (i + 1) / (balconies + 1) + height * 0.02;
    const double w = width * 2.0;
    const double h = std::max(0.5, width * 0.38);
    painter.setBrush(light.shade);
    painter.drawRect(QRectF(x - w / 2, y, w, h));
    painter.setBrush(light.window);
    painter.drawRect(QRectF(x - w / 2, y + h, w, std::max(0.3, h * 0.45)));
  }

  // The pencil cone, darker lead, and its finial.
  QPainterPath cone;
  // The slight overlap with the shaft keeps a hairline of sky from showing at the joint.
  cone.moveTo(x - width * 0.62, shaftTop + 0.01);
  cone.lineTo(x, base - height);
  cone.lineTo(x + width * 0.62, shaftTop + 0.01);
  cone.closeSubpath();
  QLinearGradient lead(x - width, 0, x + width, 0);
  lead.setColorAt(0, Mix(light.shade, light.lit, 0.35));
  lead.setColorAt(1, light.shade.darker(140));
  painter.setBrush(lead);
  painter.drawPath(cone);
  DrawFinial(painter, x, base - height, coneHeight * 0.3, light);
  painter.restore();
}

void DrawMosque(QPainter& painter, const Mosque& m) {
  const double s = m.dome;
  const double c = m.x;
  const double b = m.base;
  const Lighting& light = m.light;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);

  // Minarets behind the body first, the nearer ones after it.
  struct Tower {
    double offset, height;
    int balconies;
  };
  QList<Tower> far, near;
  // The pairs add up: 6 draws all three, 4 the first two. An odd count gives the next lower even
  // one, and below 2 there are none.
  if (m.minarets >= 2) near.append({2.55, 4.3, 3});
  if (m.minarets >= 4) far.append({3.45, 3.7, 2});
  if (m.minarets >= 6) far.append({4.3, 3.2, 2});
  // A dome radius under 4.5 gets the minimum width, so that the shafts of small mosques don't fade
  // away.
  const double shaft = std::max(0.9, 0.2 * s);
  for (const Tower& t : far)
    for (int side : {-1, 1})
      DrawMinaret(painter, c + side * t.offset * s, b, t.height * s, shaft * 0.9, t.balconies,
                  light);

  // Body with two rows of lit windows.
  const double bodyTop = b - 1.3 * s;
  painter.setBrush(Wash(bodyTop, b, light));
  painter.drawRect(QRectF(c - 2.2 * s, bodyTop, 4.4 * s, 1.3 * s));
  QColor glow = light.window;
  glow.setAlphaF(0.85f);
  DrawWindowRow(painter, c - 2.0 * s, c + 2.0 * s, b - 0.55 * s, 0.16 * s, 0.3 * s, 0.3 * s, glow);
  glow.setAlphaF(0.6f);
  DrawWindowRow(painter, c - 1.9 * s, c + 1.9 * s, b - 1.05 * s, 0.14 * s, 0.24 * s, 0.34 * s,
                glow);

  // Small corner domes and the cascade of half-domes up to the drum.
  for (int side : {-1, 1}) {
    DrawCupola(painter, c + side * 1.85 * s, bodyTop, 0.32 * s, 0.3 * s, light);
    DrawFinial(painter, c + side * 1.85 * s, bodyTop - 0.3 * s, 0.22 * s, light);
    // Drawn after the corner dome, whose inner edge it covers. The drum, painted next, hides the
    // half-dome's own inner part in turn.
    DrawCupola(painter, c + side * 1.1 * s, bodyTop, 0.78 * s, 0.62 * s, light);
  }
  const double drumTop = b - 1.78 * s;
  painter.setBrush(Wash(drumTop, bodyTop, light));
  painter.drawRect(QRectF(c - 1.0 * s, drumTop, 2.0 * s, bodyTop - drumTop + 0.02));
  glow.setAlphaF(0.9f);
  DrawWindowRow(painter, c - 0.9 * s, c + 0.9 * s, drumTop + 0.12 * s, 0.1 * s, 0.2 * s, 0.13 * s,
                glow);
  for (int side : {-1, 1}) {  // buttress turrets at the drum's corners
    painter.setBrush(light.shade);
    QPainterPath turret;
    // The main dome comes afterwards and covers the turret's inner side, but the tip stands higher
    // than the dome's rim there and stays visible.
    turret.moveTo(c + side * 1.0 * s - 0.1 * s, drumTop + 0.05 * s);
    turret.lineTo(c + side * 1.0 * s, drumTop - 0.35 * s);
    turret.lineTo(c + side * 1.0 * s + 0.1 * s, drumTop + 0.05 * s);
    painter.drawPath(turret);
  }
  DrawCupola(painter, c, drumTop, 1.02 * s, 0.92 * s, light);
  DrawFinial(painter, c, drumTop - 0.92 * s, 0.5 * s, light);

  for (const Tower& t : near)
    for (int side : {-1, 1})
      DrawMinaret(painter, c + side * t.offset * s, b, t.height * s, shaft, t.balconies, light);
  painter.restore();
}

void DrawHouses(QPainter& painter, Random& random, double left, double right,
                const std::function<double(double)>& ground, double low, double high, QColor body,
                double lit) {
  static const QColor kLamps[] = {QColor(0xFF, 0xD8, 0x8C), QColor(0xFF, 0xC4, 0x66),
                                  QColor(0xFF, 0xEE, 0xC0), QColor(0xFF, 0xB0, 0x50),
                                  QColor(0xD8, 0xE8, 0xFF)};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  double x = left;
  while (x < right) {
    const double w = random.Uniform(3.0, 10.0);
    const double h = random.Uniform(low, high);
    // The ground is sampled once, at the middle of the house. The walls reach below that level, so
    // that a slope leaves no gap under a corner.
    const double g = ground(x + w / 2) + 0.5;
    // A factor below 100 darkens, so neighbours vary to both sides of the body colour.
    const QColor shade = body.lighter(int(random.Uniform(85, 125)));
    painter.setBrush(shade);
    painter.drawRect(QRectF(x, g - h, w, h + 2));
    if (random.Chance(0.35)) {  // a pitched roof
      QPainterPath roof;
      roof.moveTo(x - 0.3, g - h);
      roof.lineTo(x + w / 2, g - h - w * 0.28);
      roof.lineTo(x + w + 0.3, g - h);
      roof.closeSubpath();
      painter.setBrush(shade.darker(115));
      painter.drawPath(roof);
    }
    // The margins keep windows off the walls' edges. A house 7 wide and 5 high has three columns
    // and two rows, and one no higher than 2 has no windows.
    for (double wy = g - h + 1.2; wy < g - 0.8; wy += 2.4)
      for (double wx = x + 0.9; wx < x + w - 1.1; wx += 2.0)
        if (random.Chance(lit)) {
          QColor lamp = kLamps[random.Below(5)];
          lamp.setAlphaF(float(random.Uniform(0.45, 1.0)));
          painter.setBrush(lamp);
          painter.drawRect(QRectF(wx, wy, 0.9, 1.0));
        }
    // Houses overlap by up to one unit, which closes the gaps between them. As none is narrower
    // than 3, x still advances by at least 2.
    x += w - random.Uniform(0.0, 1.0);
  }
  painter.restore();
}

void DrawTrees(QPainter& painter, Random& random, double left, double right,
               const std::function<double(double)>& ground, double size, QColor colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  for (double x = left; x < right; x += random.Uniform(size * 0.5, size * 1.2)) {
    const double r = size * random.Uniform(0.5, 1.0);
    painter.setBrush(colour.lighter(int(random.Uniform(90, 120))));
    // The crown reaches 0.3 r below the ground line, so it doesn't float.
    painter.drawEllipse(QPointF(x, ground(x) - r * 0.6), r, r * 0.9);
  }
  painter.restore();
}

void Reflect(QImage& target, const QImage& scene, int mirrorRow, int end, const Water& water,
             quint64 seed, bool over) {
  Random random(seed);
  const int width = target.width();
  // At least 1, as the depth is a divisor below even when there are no rows to paint.
  const int depth = std::max(1, end - mirrorRow);
  const double unit = water.scale;

  // Wave crests: coarse noise stretched sideways into long soft streaks.
  QImage noise(std::max(2, int(width / (14 * unit))), std::max(2, int(depth / (1.6 * unit))),
               QImage::Format_Grayscale8);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) noise.scanLine(y)[x] = uchar(random.Below(256));
  noise = noise.scaled(width, depth, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

  const double phase1 = random.Uniform(0, 6.28);
  const double phase2 = random.Uniform(0, 6.28);
  for (int y = mirrorRow; y < end && y < target.height(); ++y) {
    const int d = y - mirrorRow;
    const double t = double(d) / depth;
    // Ripples grow from 0.3 of the set displacement at the mirror line to nearly 1.7 at the
    // bottom, as nearer waves look larger. The unit factor keeps them alike at every scale.
    const double amp = water.ripple * unit * (0.3 + 1.4 * t);
    const double rowShift =
        amp * (std::sin(y / unit * 0.8 + phase1) + 0.6 * std::sin(y / unit * 2.3 + phase2)) +
        random.Normal() * amp * 0.35;
    // The first water row mirrors the row just above the line: with mirrorRow 222, y = 222 reads
    // row 221 and y = 232 reads row 211. The random offset is zero at the line and grows
    // downwards.
    const int sy = std::clamp(mirrorRow - 1 - d - int(random.Normal() * t * unit * 0.6), 0,
                              scene.height() - 1);
    const QColor base = Mix(water.nearHorizon, water.nearViewer, t);
    // With reflectivity 0.7 and fade 0.6 the share falls from 0.7 to about 0.28.
    const double strength = water.reflectivity * (1.0 - water.fade * t);
    const auto* src = reinterpret_cast<const QRgb*>(scene.constScanLine(sy));
    auto* dst = reinterpret_cast<QRgb*>(target.scanLine(y));
    const uchar* crest = noise.constScanLine(d);
    for (int x = 0; x < width; ++x) {
      const double wave = crest[x] / 255.0 - 0.5;
      // The upper limit keeps x0 + 1 inside the row: at width 328, x0 is at most 326. The scene
      // must be as wide as the target and hold 32-bit pixels.
      const double sx = std::clamp(x + rowShift + wave * amp * 2.0, 0.0, width - 1.001);
      const int x0 = int(sx);
      const double f = sx - x0;
      const QRgb a = src[x0];
      const QRgb b = src[x0 + 1];
      auto lerp = [f](int p, int q) { return p + (q - p) * f; };
      const double k = std::clamp(strength * (1.0 + 0.7 * wave), 0.0, 1.0);
      const double r = lerp(qRed(a), qRed(b)) * k;
      const double g = lerp(qGreen(a), qGreen(b)) * k;
      const double bl = lerp(qBlue(a), qBlue(b)) * k;
      const double alpha = lerp(qAlpha(a), qAlpha(b)) / 255.0 * k;
      if (over) {
        const QRgb under = dst[x];
        // The scene's colours count as already multiplied by their alpha, hence no further
        // weighting here. A fully transparent pixel is then all zero and leaves the target as it
        // was. The water's own colours play no part.
        dst[x] = qRgb(int(r + qRed(under) * (1 - alpha)), int(g + qGreen(under) * (1 - alpha)),
                      int(bl + qBlue(under) * (1 - alpha)));
      } else {
        // Crests catch a little sky light, troughs stay dark.
        const double sheen = 1.0 + 0.25 * wave;
        // Alpha is ignored here, so the scene should be opaque. The sheen reaches 1.125, which
        // could push a bright channel past 255 without the clamp.
        dst[x] = qRgb(std::clamp(int((r + base.red() * (1 - k)) * sheen), 0, 255),
                      std::clamp(int((g + base.green() * (1 - k)) * sheen), 0, 255),
                      std::clamp(int((bl + base.blue() * (1 - k)) * sheen), 0, 255));
      }
    }
  }
}

void DrawLightPath(QPainter& painter, Random& random, double x, double top, double bottom,
                   double width, QColor colour) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const double depth = std::max(1.0, bottom - top);
  for (double y = top; y < bottom; y += random.Uniform(0.5, 1.3)) {
    const double t = (y - top) / depth;
    // Strokes thin out from a chance of 0.9 at the shore to 0.4 at the bottom, while they grow
    // longer, scatter wider and turn fainter, so the path breaks up towards the viewer.
    if (!random.Chance(0.9 - 0.5 * t)) continue;
    const double length = width * random.Uniform(0.4, 1.6) * (1.0 + 1.5 * t);
    const double centre = x + random.Normal() * width * (0.3 + t);
    QColor c = colour;
    c.setAlphaF(float(colour.alphaF() * (1.0 - 0.75 * t) * random.Uniform(0.4, 1.0)));
    painter.setBrush(c);
    painter.drawRect(QRectF(centre - length / 2, y, length, random.Uniform(0.35, 0.7)));
  }
  painter.restore();
}

}  // namespace korvalin::artwork

/*
 * Works on images in two ways: through a QPainter, where the caller's transform sets the scale,
 * and by reading and writing rows of 32-bit pixels directly. The direct routines treat the
 * channels as premultiplied, so no colour channel may exceed its pixel's alpha. AddGrain and
 * AddBloom change the image they are given and do not convert it, so it must already be in the
 * format NewCanvas creates; Blurred converts a copy and returns it. AddBloom uses Blurred for its
 * halo, and Blurred runs BoxLine over rows and then columns.
 */
#include "Canvas.h"

#include "Random.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvalin::artwork {

namespace {

int Clamp8(double v) { return std::clamp(int(v + 0.5), 0, 255); }

// One box-blur pass along a line of `count` pixels, `stride` apart, per channel.
void BoxLine(QRgb* line, int count, int stride, int radius, std::vector<QRgb>& scratch) {
  scratch.resize(size_t(count));
  const int window = 2 * radius + 1;
  int sum[4] = {0, 0, 0, 0};
  auto add = [&](int index, int sign) {
    // Past either end the edge pixel is repeated, so borders do not darken or fade.
    const QRgb p = line[std::clamp(index, 0, count - 1) * stride];
    sum[0] += sign * qRed(p);
    sum[1] += sign * qGreen(p);
    sum[2] += sign * qBlue(p);
    sum[3] += sign * qAlpha(p);
  };
  // Primes the sums with the window around pixel 0; from then on each step costs one addition and
  // one subtraction, whatever the radius.
  for (int i = -radius; i <= radius; ++i) add(i, 1);
  for (int i = 0; i < count; ++i) {
    // Results wait in scratch because later windows still need the unblurred pixels of the line.
    scratch[size_t(i)] = qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
    // With radius 1, the window at pixel 0 covers -1 to 1; adding 2 and dropping -1 leaves 0 to 2
    // for pixel 1.
    add(i + radius + 1, 1);
    add(i - radius, -1);
  }
  for (int i = 0; i < count; ++i) line[i * stride] = scratch[size_t(i)];
}

}  // namespace

void DrawPixels(QImage& image, QPoint origin, const QStringList& rows,
                const QHash<QChar, QRgb>& colours) {
  for (int y = 0; y < rows.size(); ++y)
    for (int x = 0; x < rows[y].size(); ++x) {
      const QChar c = rows[y][x];
      const QPoint p = origin + QPoint(x, y);
      // Pixels outside the image are skipped, so art may overhang its edges.
      if (c != QLatin1Char('.') && image.rect().contains(p)) image.setPixel(p, colours.value(c));
    }
}

QImage NewCanvas(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

double PixelsPerUnit(const QPainter& painter) {
  const QTransform& t = painter.transform();
  // The length of a transformed horizontal unit, so a rotation does not alter the result.
  return std::hypot(t.m11(), t.m12());
}

QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t),
                          float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

void AddGrain(QImage& image, double deviation, quint64 seed) {
  Random random(seed);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      const int a = qAlpha(p);
      if (a == 0) continue;
      // Noise shrinks with alpha to match the premultiplied channels. At deviation 2.4, an opaque
      // pixel gets 2.4 on all channels together, plus a separate 0.6 on red and on blue.
      const double n = random.Normal() * deviation * a / 255.0;
      // Mostly luminance noise, with a little colour in it as film has.
      const double r = n + random.Normal() * deviation * 0.25;
      const double b = n + random.Normal() * deviation * 0.25;
      line[x] = qRgba(std::min(a, Clamp8(qRed(p) + r)), std::min(a, Clamp8(qGreen(p) + n)),
                      std::min(a, Clamp8(qBlue(p) + b)), a);
    }
  }
}

void DrawGlow(QPainter& painter, QPointF centre, double radius, QColor colour) {
  DrawGlow(painter, centre, radius, 1.0, colour);
}

void DrawGlow(QPainter& painter, QPointF centre, double radius, double aspect, QColor colour) {
  painter.save();
  painter.translate(centre);
  painter.scale(aspect, 1.0);
  QRadialGradient gradient(QPointF(0, 0), radius);
  QColor middle = colour;
  // A straight fade would still have 70% at this stop; 35% concentrates the light near the centre.
  middle.setAlphaF(colour.alphaF() * 0.35f);
  QColor clear = colour;
  clear.setAlpha(0);
  gradient.setColorAt(0.0, colour);
  gradient.setColorAt(0.3, middle);
  gradient.setColorAt(1.0, clear);
  painter.setPen(Qt::NoPen);
  painter.setBrush(gradient);
  painter.drawEllipse(QPointF(0, 0), radius, radius);
  painter.restore();
}

QImage Blurred(const QImage& source, int radius) {
  QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (radius <= 0) return image;
  std::vector<QRgb> scratch;
  const int w = image.width();
  const int h = image.height();
  // bits() detaches the image, so the source stays untouched even if the conversion shared its
  // pixels.
  auto* bits = reinterpret_cast<QRgb*>(image.bits());
  const int stride = int(image.bytesPerLine() / 4);
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) BoxLine(bits + y * stride, w, 1, radius, scratch);
    for (int x = 0; x < w; ++x) BoxLine(bits + x, h, stride, radius, scratch);
  }
  return image;
}

void AddBloom(QImage& image, int threshold, int radius, double strength) {
  // Work on a half-size copy: the halo is soft anyway.
  QImage bright = image
                      .scaled(image.width() / 2, image.height() / 2, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < bright.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(bright.scanLine(y));
    for (int x = 0; x < bright.width(); ++x) {
      const QRgb p = line[x];
      const int luma = (qRed(p) * 3 + qGreen(p) * 6 + qBlue(p)) / 10;
      // Ramps from 0 at the threshold to 1 at white, so the threshold must be below 255. With 160,
      // a luma of 208 keeps 48/95, about half.
      const double keep = std::clamp((luma - threshold) / double(255 - threshold), 0.0, 1.0);
      line[x] = qRgba(int(qRed(p) * keep), int(qGreen(p) * keep), int(qBlue(p) * keep), 255);
    }
  }
  // The radius is halved to match the half-size copy, and kept at 1 or more because Blurred does
  // nothing at 0.
  const QImage halo = Blurred(bright, std::max(1, radius / 2))
                          .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const auto* glow = reinterpret_cast<const QRgb*>(halo.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x];
      const int a = qAlpha(p);
      // Screen blend, so the halo lightens without clipping hard.
      auto screen = [&](int c, int g) {
        const double add = g * strength;
        // For c 200, g 100 and strength 0.4, add is 40 and the result 200 + 40 - 31.4, rounded to
        // 209. The cap at alpha leaves fully transparent pixels empty.
        return std::min(a, Clamp8(c + add - c * add / 255.0));
      };
      line[x] = qRgba(screen(qRed(p), qRed(glow[x])), screen(qGreen(p), qGreen(glow[x])),
                      screen(qBlue(p), qBlue(glow[x])), a);
    }
  }
}

}  // namespace korvalin::artwork

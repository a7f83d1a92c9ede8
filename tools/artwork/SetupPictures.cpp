// The setup wizard's pictures: the tall side picture of its first and last
// pages and the small header of the pages between. Dusk over the water with
// a mosque on the far shore, as the main window shows the city, and the
// emblem; both leave the wizard's texts on plain ground.
#include "Canvas.h"
#include "Lettering.h"
#include "Pictures.h"
#include "Random.h"
#include "Skyline.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainter>

#include <cmath>

namespace korvalin::artwork {

namespace {

const Lighting kDusk{QColor(0xE8, 0xB8, 0x78), QColor(0x3A, 0x34, 0x48), QColor(0xFF, 0xD8, 0x80)};

QLinearGradient DuskSky(double top, double bottom) {
  QLinearGradient sky(QPointF(0, top), QPointF(0, bottom));
  sky.setColorAt(0, QColor(0x1C, 0x24, 0x4C));
  sky.setColorAt(0.55, QColor(0x7A, 0x4C, 0x6C));
  sky.setColorAt(1, QColor(0xF0, 0x9C, 0x5C));
  return sky;
}

}  // namespace

QImage SetupSidePicture(int scale) {
  constexpr int kWidth = 164, kHeight = 314, kShore = 222;
  QImage scene = NewCanvas(kWidth * scale, kHeight * scale, Qt::black);
  {
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.fillRect(QRectF(0, 0, kWidth, kShore), DuskSky(0, kShore));
    DrawGlow(painter, QPointF(118, kShore - 6), 70, 1.6, QColor(0xFF, 0xC0, 0x70, 150));

    Random random(0x5E7u);
    const auto ground = [](double x) { return kShore - 14 + 6 * std::sin(x / 30.0); };
    DrawHouses(painter, random, -4, kWidth + 4, ground, 6, 16, QColor(0x2A, 0x26, 0x38), 0.25);
    DrawMosque(painter, {.x = 70, .base = kShore - 4, .dome = 22, .minarets = 4, .light = kDusk});
    painter.fillRect(QRectF(0, kShore - 4, kWidth, 4), QColor(0x22, 0x1E, 0x2C));

    // The emblem, large, in the evening sky.
    const QImage emblem = Emblem(64 * scale);
    painter.drawImage(QRectF(50, 26, 64, 64), emblem);
    const QFont font = Face(QStringLiteral("DejaVu Sans"), 20, true);
    DrawLettering(painter, TextPath(QStringLiteral("Korvalin"), font, QRectF(0, 96, kWidth, 26)),
                  QColor(0xF8, 0xF0, 0xE0), QColor(0x1C, 0x24, 0x4C), 3);
  }
  const QImage above = scene.copy();
  Reflect(scene, above, kShore * scale, kHeight * scale,
          {.nearHorizon = QColor(0x4A, 0x40, 0x58),
           .nearViewer = QColor(0x12, 0x16, 0x2C),
           .reflectivity = 0.7,
           .fade = 0.6,
           .ripple = 1.5,
           .scale = double(scale)},
          0x5E70u);
  AddGrain(scene, 2.0, 0x5E71u);
  return scene.convertToFormat(QImage::Format_RGB32);
}

QImage SetupHeaderPicture(int scale) {
  constexpr int kWidth = 150, kHeight = 57;
  // White like the header band it sits in, the emblem at its right end above
  // a strip of the evening shore.
  QImage image = NewCanvas(kWidth * scale, kHeight * scale, Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(scale, scale);
  const QRectF band(58, 6, 86, 45);
  painter.save();
  QPainterPath rounded;
  rounded.addRoundedRect(band, 6, 6);
  painter.setClipPath(rounded);
  painter.fillRect(band, DuskSky(band.top(), band.bottom()));
  Random random(0x4EADu);
  const auto ground = [&band](double) { return band.bottom() - 4; };
  DrawHouses(painter, random, band.left(), band.right(), ground, 3, 8, QColor(0x2A, 0x26, 0x38), 0.3);
  DrawMosque(painter, {.x = band.left() + 26, .base = band.bottom() - 2, .dome = 7, .minarets = 2, .light = kDusk});
  painter.fillRect(QRectF(band.left(), band.bottom() - 3, band.width(), 3), QColor(0x22, 0x1E, 0x2C));
  painter.restore();
  painter.drawImage(QRectF(band.right() - 40, band.top() + 4, 36, 36), Emblem(36 * scale));
  painter.end();
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace korvalin::artwork

// The about window's artwork: the Bosphorus at dusk, the suspension bridge
// lit over the strait and a waterside mosque at its foot, the last light of the
// sun on the right. Over the photograph: the title at the top and two credit
// bands, the producer's (rows 249 to 333) and the distributor's (335 to 385).
// The window writes its version text at about x 400, y 195 in black with a
// pale copy, so the sky there stays bright; its buttons sit at the lower right
// of the distributor band, so the band's texts keep to the left.
#include "Canvas.h"
#include "Lettering.h"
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

constexpr int kWidth = 560;
constexpr int kHeight = 405;
constexpr double kWaterline = 238;
constexpr int kProducerTop = 249;
constexpr int kProducerBottom = 333;
constexpr int kDistributorTop = 335;
constexpr int kDistributorBottom = 385;

const QString kSans = QStringLiteral("Liberation Sans");
const QString kSmall = QStringLiteral("DejaVu Sans");

// The texts drawn into the picture, in one language. The program's name, the
// companies' names and the web addresses are the same in every language.
struct Texts {
  QString subtitle;     // under the program's name
  QString producer;     // over the producer's name
  QString distributor;  // over the distributor's name
};

Texts TextsIn(Language language) {
  if (language == Language::English)
    return {QStringLiteral("Istanbul Plate Lookup"), QStringLiteral("PRODUCED BY"),
            QStringLiteral("DISTRIBUTED BY")};
  return {QStringLiteral("İstanbul Plaka Sorgu"), QStringLiteral("YAPIM"), QStringLiteral("DAĞITIM")};
}

// The European shore at the left: hills that fall towards the water.
double Hills(double x) {
  return kWaterline - 62 * std::exp(-std::pow(x / 95.0, 2)) -
         8 * std::exp(-std::pow((x - 150) / 40.0, 2));
}

// The bridge: two towers, the deck rising gently towards the middle.
constexpr double kLeftTower = 92;
constexpr double kRightTower = 318;
constexpr double kTowerTop = 104;
constexpr double kDeckEnd = 398;

double Deck(double x) {
  return 212 - 7 * std::sin(M_PI * std::clamp(x / kDeckEnd, 0.0, 1.0)) + x * 0.026;
}

// The main cable hangs between the tower tops and runs down to the anchorages.
double Cable(double x) {
  if (x < kLeftTower)
    return kTowerTop +
           (Deck(-20) - 6 - kTowerTop) * std::pow((kLeftTower - x) / (kLeftTower + 20), 1.2);
  if (x > kRightTower)
    return kTowerTop + (Deck(kDeckEnd) - 4 - kTowerTop) *
                           std::pow((x - kRightTower) / (kDeckEnd - kRightTower), 1.2);
  const double mid = (kLeftTower + kRightTower) / 2;
  const double u = (x - mid) / (kRightTower - mid);
  return Deck(mid) - 4 - (Deck(mid) - 4 - kTowerTop) * u * u;
}

void PaintSky(QPainter& painter, Random& random) {
  QLinearGradient sky(0, 0, 0, kWaterline);
  sky.setColorAt(0.0, QColor(0x10, 0x14, 0x40));
  sky.setColorAt(0.35, QColor(0x2C, 0x28, 0x6A));
  sky.setColorAt(0.65, QColor(0x74, 0x46, 0x86));
  sky.setColorAt(0.85, QColor(0xD0, 0x70, 0x78));
  sky.setColorAt(1.0, QColor(0xF4, 0x9C, 0x6C));
  painter.fillRect(QRectF(0, 0, kWidth, kWaterline + 1), sky);

  // The sun has just gone down behind the far hills at the right.
  painter.save();
  painter.setClipRect(QRectF(0, 0, kWidth, kWaterline + 1));
  painter.setPen(Qt::NoPen);
  auto glow = [&](QPointF centre, double radius, double aspect,
                  QList<QPair<double, QColor>> stops) {
    painter.save();
    painter.translate(centre);
    painter.scale(aspect, 1);
    QRadialGradient gradient(QPointF(0, 0), radius);
    for (const auto& stop : stops) gradient.setColorAt(stop.first, stop.second);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), radius, radius);
    painter.restore();
  };
  glow(QPointF(480, kWaterline), 210, 1.6,
       {{0.0, QColor(255, 200, 120, 255)},
        {0.3, QColor(255, 160, 100, 200)},
        {0.65, QColor(230, 110, 110, 70)},
        {1.0, QColor(200, 90, 120, 0)}});
  glow(QPointF(480, kWaterline), 95, 1.7,
       {{0.0, QColor(255, 244, 200, 255)},
        {0.5, QColor(255, 214, 150, 170)},
        {1.0, QColor(255, 190, 120, 0)}});

  // Long clouds, their undersides catching the glow.
  const double unit = PixelsPerUnit(painter);
  QImage clouds = NewCanvas(int(kWidth * unit), int(kHeight * unit));
  {
    QPainter layer(&clouds);
    layer.setRenderHint(QPainter::Antialiasing);
    layer.scale(unit, unit);
    layer.setPen(Qt::NoPen);
    for (int cloud = 0; cloud < 11; ++cloud) {
      const double cy = random.Uniform(40, 180);
      const double cx = random.Uniform(-40, kWidth + 40);
      const double span = random.Uniform(80, 200);
      for (int puff = 0; puff < 36; ++puff) {
        const double x = cx + random.Uniform(-span / 2, span / 2);
        const double y = cy + random.Normal() * 2.5;
        const double warmth =
            std::clamp(1.0 - std::hypot((x - 480) / 1.8, y - 230) / 260, 0.0, 1.0);
        QColor c = Mix(QColor(40, 34, 90), QColor(255, 150, 120), warmth);
        c.setAlpha(int(random.Uniform(30, 75)));
        layer.setBrush(c);
        layer.drawEllipse(QPointF(x, y), random.Uniform(12, 34), random.Uniform(1.2, 3.6));
      }
    }
  }
  painter.drawImage(QRectF(0, 0, kWidth, kHeight), Blurred(clouds, int(3 * unit)));
  for (int i = 0; i < 50; ++i) {
    const double y = std::pow(random.Uniform(), 1.6) * 110;
    const double x = random.Uniform(0, 330);
    painter.setBrush(QColor(230, 235, 255, int(random.Uniform(40, 170) * (1 - y / 130))));
    painter.drawEllipse(QPointF(x, y), 0.45, 0.45);
  }
  painter.restore();
}

void PaintShores(QPainter& painter, Random& random) {
  painter.setPen(Qt::NoPen);
  // Far hills under the sunset, hazy, with a few lights.
  QPainterPath far;
  far.moveTo(300, kWaterline + 1);
  double rise = 2.5;
  for (double x = 300; x <= kWidth + 2; x += 3) {
    rise = std::clamp(rise + random.Normal() * 0.45, 1.0, 5.0);
    far.lineTo(x, kWaterline - rise - 1.5 * std::exp(-std::pow((x - 520) / 30.0, 2)));
  }
  far.lineTo(kWidth + 2, kWaterline + 1);
  far.closeSubpath();
  painter.setBrush(QColor(0x6A, 0x48, 0x6C));
  painter.drawPath(far);
  for (int i = 0; i < 70; ++i) {
    painter.setBrush(QColor(255, 230, 170, int(random.Uniform(80, 220))));
    painter.drawRect(
        QRectF(random.Uniform(300, kWidth), kWaterline - random.Uniform(0.3, 3.5), 0.6, 0.6));
  }

  // The headland that takes the bridge's far end.
  QPainterPath headland;
  headland.moveTo(336, kWaterline + 1);
  headland.cubicTo(356, kWaterline - 6, 366, 224, 386, 223);
  headland.cubicTo(404, 222.5, 418, 226, 428, 231);
  headland.cubicTo(436, 235, 446, kWaterline - 1, 458, kWaterline + 1);
  headland.closeSubpath();
  painter.setBrush(QColor(0x2A, 0x1E, 0x40));
  painter.drawPath(headland);
  DrawTrees(
      painter, random, 352, 440, [](double x) { return 226 + std::pow((x - 392) / 26.0, 2) * 5; },
      2.6, QColor(0x26, 0x1C, 0x3A));
  for (int i = 0; i < 30; ++i) {
    const double x = random.Uniform(350, 448);
    painter.setBrush(QColor(255, 220, 150, int(random.Uniform(90, 230))));
    painter.drawRect(QRectF(x, random.Uniform(229, kWaterline - 1), 0.7, 0.7));
  }

  // The nearer shore at the left: hills thick with houses and their lights.
  QPainterPath hills;
  hills.moveTo(-2, kWaterline + 1);
  for (double x = -2; x <= 240; x += 2) hills.lineTo(x, Hills(x));
  hills.lineTo(240, kWaterline + 1);
  hills.closeSubpath();
  painter.setBrush(QColor(0x1E, 0x1A, 0x3A));
  painter.drawPath(hills);
  const QColor rows[] = {QColor(0x2E, 0x28, 0x4E), QColor(0x26, 0x22, 0x46),
                         QColor(0x20, 0x1C, 0x3C), QColor(0x1A, 0x18, 0x34)};
  for (int row = 0; row < 4; ++row) {
    const double drop = row * 7.0;
    const auto ground = [drop](double x) { return std::min(kWaterline - 1, Hills(x) + drop); };
    DrawHouses(painter, random, -4, 200 - row * 10, ground, 4, 11, rows[row], 0.4);
  }
  DrawTrees(
      painter, random, 30, 120, [](double x) { return Hills(x) + 2; }, 3.5,
      QColor(0x16, 0x14, 0x2A));
}

void PaintBridge(QPainter& painter, Random& random) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor steel(0x2A, 0x26, 0x40);

  // Hangers, then the cable over them.
  painter.setPen(QPen(QColor(0x50, 0x48, 0x70, 150), 0.35));
  for (double x = -10; x < kDeckEnd; x += 3.2)
    painter.drawLine(QPointF(x, Cable(x)), QPointF(x, Deck(x)));
  QPainterPath cable;
  cable.moveTo(-20, Cable(-20));
  for (double x = -20; x <= kDeckEnd; x += 1) cable.lineTo(x, Cable(x));
  painter.setPen(QPen(steel, 1.1));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(cable);

  // The towers: two legs seen one behind the other, with cross beams.
  for (double x : {kLeftTower, kRightTower}) {
    const double foot = x < 200 ? Hills(x) + 6 : kWaterline;
    QLinearGradient leg(x - 3, 0, x + 3, 0);
    leg.setColorAt(0, QColor(0x6A, 0x58, 0x78));
    leg.setColorAt(1, QColor(0x1E, 0x1A, 0x30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(leg);
    painter.drawRect(QRectF(x - 3, kTowerTop - 2, 6, foot - kTowerTop + 2));
    painter.setBrush(QColor(0x16, 0x12, 0x26));
    for (double y : {kTowerTop + 4, kTowerTop + 50, Deck(x) + 3})
      painter.drawRect(QRectF(x - 4, y, 8, 2));
    painter.setBrush(QColor(255, 80, 60));  // the aircraft warning lamp
    painter.drawEllipse(QPointF(x, kTowerTop - 3), 1.0, 1.0);
    DrawGlow(painter, QPointF(x, kTowerTop - 3), 6, QColor(255, 60, 50, 140));
  }

  // The deck with its lamps, and the trails of the traffic in the long exposure.
  QPainterPath deck;
  deck.moveTo(-20, Deck(-20));
  for (double x = -20; x <= kDeckEnd; x += 2) deck.lineTo(x, Deck(x));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(0x14, 0x10, 0x22), 3.2));
  painter.drawPath(deck);
  painter.setPen(QPen(QColor(255, 246, 220, 200), 0.6));
  painter.drawPath(deck.translated(0, -0.6));
  painter.setPen(QPen(QColor(255, 70, 50, 190), 0.6));
  painter.drawPath(deck.translated(0, 0.5));
  painter.setPen(Qt::NoPen);
  for (double x = -16; x < kDeckEnd; x += 7.5) {
    painter.setBrush(QColor(255, 200, 120));
    painter.drawEllipse(QPointF(x, Deck(x) - 2.2), 0.55, 0.55);
    DrawGlow(painter, QPointF(x, Deck(x) - 2.2), 3.2, QColor(255, 180, 100, 90));
  }

  // The cable's lights, shading from blue to violet along the span.
  for (double x = -14; x < kDeckEnd; x += 3.0) {
    const double t = std::clamp((x + 14) / (kDeckEnd + 14), 0.0, 1.0);
    const QColor lamp = Mix(QColor(120, 200, 255), QColor(230, 120, 255), t);
    painter.setBrush(lamp);
    painter.drawEllipse(QPointF(x, Cable(x)), 0.55, 0.55);
    QColor halo = lamp;
    halo.setAlpha(int(random.Uniform(60, 110)));
    DrawGlow(painter, QPointF(x, Cable(x)), 2.6, halo);
  }
  painter.restore();
}

void PaintWaterside(QPainter& painter, Random& random) {
  // A baroque waterside mosque at the foot of the bridge, floodlit.
  const Lighting marble{QColor(0xFF, 0xEC, 0xD0), QColor(0x7A, 0x6A, 0x88),
                        QColor(0xFF, 0xE8, 0xB0)};
  const auto quay = [](double) { return kWaterline - 0.5; };
  DrawHouses(painter, random, -4, 228, quay, 3, 10, QColor(0x1A, 0x16, 0x30), 0.45);
  DrawMosque(painter, {176, kWaterline - 2, 9.5, 2, marble});
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x14, 0x10, 0x22));
  painter.drawRect(QRectF(-2, kWaterline - 1.6, 242, 1.8));
  for (double x = 3; x < 238; x += random.Uniform(5, 9)) {
    painter.setBrush(QColor(255, 214, 140));
    painter.drawEllipse(QPointF(x, kWaterline - 1.8), 0.5, 0.5);
    DrawGlow(painter, QPointF(x, kWaterline - 1.8), 3.5, QColor(255, 180, 100, 80));
  }
}

QImage PaintScene(int scale) {
  // Drawn at twice the size asked for, then reduced.
  const int kScale = 2 * scale;
  Random random(0xB05F0);
  QImage image = NewCanvas(kWidth * kScale, kHeight * kScale, Qt::black);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(kScale, kScale);
    PaintSky(painter, random);
    PaintShores(painter, random);
    PaintBridge(painter, random);
    PaintWaterside(painter, random);
  }
  const Water strait{QColor(0x3A, 0x2C, 0x5A), QColor(0x0A, 0x0A, 0x1E), 0.7, 0.55, 1.8, static_cast<double>(kScale)};
  const QImage above = image.copy();
  Reflect(image, above, int(kWaterline * kScale), image.height(), strait, 0xB0F);
  {
    QPainter painter(&image);
    painter.scale(kScale, kScale);
    Random paths(0x5A7);
    DrawLightPath(painter, paths, 480, kWaterline + 1, kHeight, 14, QColor(255, 220, 150, 150));
    for (double x : {176.0, 150.0, 200.0, 60.0})
      DrawLightPath(painter, paths, x, kWaterline + 1, kHeight, 3, QColor(255, 200, 130, 110));
  }
  AddBloom(image, 160, 14 * scale, 0.4);
  QImage scene =
      image.scaled(kWidth * scale, kHeight * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  AddGrain(scene, 2.4, 0xA60);
  return scene;
}

void PaintTitle(QPainter& painter, const Texts& texts) {
  const QPainterPath name =
      TextPath(QStringLiteral("Korvalin"), Face(kSans, 58, true, true), QRectF(0, 12, kWidth, 56));
  DrawShadow(painter, name, QColor(0, 0, 20, 200), 4, QPointF(2, 3));
  DrawShadow(painter, name, QColor(140, 180, 255, 120), 7, QPointF(0, 0));
  QLinearGradient gold(0, 20, 0, 64);
  gold.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
  gold.setColorAt(0.5, QColor(0xFF, 0xF0, 0xC8));
  gold.setColorAt(1, QColor(0xFF, 0xC8, 0x6A));
  DrawLettering(painter, name, gold, QColor(0x1A, 0x14, 0x40), 1.6);

  QFont subtitle = Face(kSans, 21, true);
  subtitle.setLetterSpacing(QFont::AbsoluteSpacing, 2.5);
  // The rules on either side take 58 units each.
  CheckFits(painter, texts.subtitle, subtitle, QRectF(58, 70, kWidth - 116, 28));
  const QPainterPath line = TextPath(texts.subtitle, subtitle, QRectF(0, 70, kWidth, 28));
  DrawShadow(painter, line, QColor(0, 0, 20, 220), 3, QPointF(1.5, 2));
  DrawLettering(painter, line, QColor(0xE8, 0xF0, 0xFF));
  // A fine rule on either side of the subtitle.
  const double half = TextWidth(texts.subtitle, subtitle) / 2;
  painter.setPen(QPen(QColor(255, 220, 160, 190), 1));
  painter.drawLine(QPointF(kWidth / 2.0 - half - 58, 84.5),
                   QPointF(kWidth / 2.0 - half - 12, 84.5));
  painter.drawLine(QPointF(kWidth / 2.0 + half + 12, 84.5),
                   QPointF(kWidth / 2.0 + half + 58, 84.5));
}

// A translucent dark band with a dark top edge and a faint light line under it.
void PaintBand(QPainter& painter, int top, int bottom) {
  QLinearGradient shade(0, top, 0, bottom);
  shade.setColorAt(0, QColor(6, 8, 24, 190));
  shade.setColorAt(1, QColor(6, 8, 24, 140));
  painter.fillRect(QRectF(0, top, kWidth, bottom - top + 1), shade);
  painter.fillRect(QRectF(0, top, kWidth, 2), QColor(2, 2, 10, 235));
  painter.fillRect(QRectF(0, top + 2, kWidth, 1), QColor(255, 220, 160, 60));
}

void PaintCredits(QPainter& painter, const Texts& texts) {
  PaintBand(painter, kProducerTop, kProducerBottom);
  PaintBand(painter, kDistributorTop, kDistributorBottom);

  // Producer: the emblem, then the company and its page.
  painter.drawImage(QRectF(26, kProducerTop + 11, 64, 64),
                    Emblem(int(std::lround(64 * PixelsPerUnit(painter)))));
  painter.setPen(QColor(0xFF, 0xC8, 0x6A));
  painter.setFont(Face(kSmall, 11, true));
  CheckFits(painter, texts.producer, painter.font(), QRectF(106, kProducerTop + 8, 300, 16));
  painter.drawText(QRectF(106, kProducerTop + 8, 300, 16), Qt::AlignLeft | Qt::AlignVCenter, texts.producer);
  const QFont company = Face(kSans, 32, true);
  const QPainterPath name = TextPath(
      QStringLiteral("Korvalin Yazılım"), company,
      QRectF(106, kProducerTop + 24, TextWidth(QStringLiteral("Korvalin Yazılım"), company), 34));
  DrawShadow(painter, name, QColor(0, 0, 0, 220), 2, QPointF(1.5, 2));
  DrawLettering(painter, name, Qt::white);
  painter.setPen(QColor(0xB8, 0xD4, 0xFF));
  painter.setFont(Face(kSmall, 14));
  painter.drawText(QRectF(107, kProducerTop + 60, 400, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("www.korvalinyazilim.example"));

  // Distributor: its name, and the maker's home page; the buttons take the right.
  painter.setPen(QColor(0xFF, 0xC8, 0x6A));
  painter.setFont(Face(kSmall, 11, true));
  CheckFits(painter, texts.distributor, painter.font(), QRectF(26, kDistributorTop + 6, 200, 16));
  painter.drawText(QRectF(26, kDistributorTop + 6, 200, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   texts.distributor);
  const QFont distributor = Face(kSans, 22, true);
  const QPainterPath lodos =
      TextPath(QStringLiteral("Lodos Dağıtım"), distributor,
               QRectF(26, kDistributorTop + 22,
                      TextWidth(QStringLiteral("Lodos Dağıtım"), distributor), 24));
  DrawShadow(painter, lodos, QColor(0, 0, 0, 220), 2, QPointF(1.5, 2));
  DrawLettering(painter, lodos, Qt::white);
  painter.setPen(QColor(0xB8, 0xD4, 0xFF));
  painter.setFont(Face(kSmall, 14));
  painter.drawText(QRectF(216, kDistributorTop + 22, 240, 24), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("www.korvalin.example"));
}

}  // namespace

QImage AboutPicture(int scale, Language language) {
  const Texts texts = TextsIn(language);
  QImage image = PaintScene(scale);
  QPainter painter(&image);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintTitle(painter, texts);
  PaintCredits(painter, texts);
  return image;
}

}  // namespace korvalin::artwork

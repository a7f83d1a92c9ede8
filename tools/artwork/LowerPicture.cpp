// The main window's lower picture. Rows 0 to 105: an orange and yellow band that
// invites the user to the online query; row 106: the seam; rows 107 to 324: a
// blue advertisement panel for a plate portal. The window lays its two link
// regions over these rows, so the panels must keep to them.
#include "Canvas.h"
#include "Lettering.h"
#include "Pictures.h"
#include "Random.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace korvalin::artwork {

namespace {

constexpr int kWidth = 433;
constexpr int kHeight = 325;
// Splits the picture: the band fills the 106 rows above it and the panel the 218 rows below. Many
// positions further down are plain numbers (the plate at 60, the miniature page at 124) and do not
// move along when this changes.
constexpr int kSeamRow = 106;

// Qt puts another family in place of one that is not installed. Widths then change, which shows in
// the measures CheckFits collects.
const QString kSans = QStringLiteral("Liberation Sans");
const QString kSmall = QStringLiteral("DejaVu Sans");

// The texts drawn into the picture, in one language. Names (the portal, the
// web addresses, the plates) are the same in every language.
struct Texts {
  QString heading;           // across the query band
  QString advertisement;     // the small word over the panel
  QString portalTitle;       // the miniature page's title bar
  QString addressBar;        // the browser's word before the address
  QStringList menu;          // the miniature page's menu
  QString slogan;            // two lines beside the miniature page
  // PaintAdvertisement reads entries 0 to 2 by index, so a shorter list would be read past its
  // end. The menu, by contrast, is walked entry by entry and may have another length.
  QStringList points;        // three, each after a tick
  QString callToAction;      // on the button
};

// Any language other than English gets the Turkish texts. The initialisers must keep the order in
// which the struct declares its fields.
Texts TextsIn(Language language) {
  if (language == Language::English)
    return {
        .heading = QStringLiteral("Click for the online plate lookup"),
        .advertisement = QStringLiteral("Advertisement"),
        .portalTitle = QStringLiteral("PlakaPortal - Home Page"),
        .addressBar = QStringLiteral("URL"),
        .menu = {QStringLiteral("Home Page"), QStringLiteral("Plates"), QStringLiteral("Listings"),
                 QStringLiteral("News"), QStringLiteral("Forum")},
        .slogan = QStringLiteral("All about your plate,\nin one place!"),
        .points = {QStringLiteral("Plate codes of all 81 provinces"), QStringLiteral("Car listings and news"),
                   QStringLiteral("Free sign-up, fast search")},
        .callToAction = QStringLiteral("Visit now »"),
    };
  return {
      .heading = QStringLiteral("Online Plaka Sorgu için tıklayın"),
      .advertisement = QStringLiteral("Reklam"),
      .portalTitle = QStringLiteral("PlakaPortal - Ana Sayfa"),
      .addressBar = QStringLiteral("Adres"),
      .menu = {QStringLiteral("Ana Sayfa"), QStringLiteral("Plakalar"), QStringLiteral("İlanlar"),
               QStringLiteral("Haberler"), QStringLiteral("Forum")},
      .slogan = QStringLiteral("Plakanız hakkında her şey\ntek adreste!"),
      .points = {QStringLiteral("81 ilin plaka kodları"), QStringLiteral("Araç ilanları ve haberler"),
                 QStringLiteral("Ücretsiz üyelik, hızlı arama")},
      .callToAction = QStringLiteral("Hemen ziyaret edin »"),
  };
}

// The largest pixel size up to `start` at which `text` fits into `width`.
QFont Fitting(const QString& text, const QString& family, int start, double width, bool italic) {
  // Goes down one pixel at a time, measuring in the same bold face that is returned. The search
  // ends at 4 pixels, so a text too wide even then still comes back at 4.
  int pixels = start;
  while (pixels > 4 && TextWidth(text, Face(family, pixels, true, italic)) > width) --pixels;
  return Face(family, pixels, true, italic);
}

// A Turkish licence plate: white with the blue country strip at the left.
void DrawPlate(QPainter& painter, const QRectF& box, const QString& number) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  DrawShadow(
      painter,
      [&] {
        QPainterPath p;
        p.addRoundedRect(box, 3, 3);
        return p;
      }(),
      QColor(0, 0, 0, 110), 2, QPointF(1.5, 2));
  painter.setPen(QPen(QColor(0x18, 0x18, 0x18), 1.4));
  painter.setBrush(QColor(0xFA, 0xFA, 0xF6));
  painter.drawRoundedRect(box, 3, 3);
  // The strip lies 1.2 units inside the border and takes 13 % of the width: 14.8 units on the
  // 114-unit plate of the query band.
  const QRectF strip(box.left() + 1.2, box.top() + 1.2, box.width() * 0.13, box.height() - 2.4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x10, 0x3C, 0xB0));
  painter.drawRoundedRect(strip, 2, 2);
  painter.setPen(Qt::white);
  // The plate is drawn at two sizes, so its lettering follows the height: 30 units give 7 pixels
  // here, and the 11-unit plate of the miniature page gives 2.
  painter.setFont(Face(kSmall, int(box.height() * 0.26), true));
  painter.drawText(strip.adjusted(0, box.height() * 0.45, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("TR"));
  // Keeps 2 units clear of the strip and of the right edge. On the large plate at x 22 to 136 the
  // number gets 40 to 134, and Fitting starts at 23 pixels with 4 units of that width held back.
  const QRectF digits(strip.right() + 2, box.top(), box.right() - strip.right() - 4, box.height());
  const QFont font = Fitting(number, kSans, int(box.height() * 0.78), digits.width() - 4, false);
  DrawLettering(painter, TextPath(number, font, digits), QColor(0x10, 0x10, 0x10));
  painter.restore();
}

void PaintQueryBand(QPainter& painter, const Texts& texts) {
  const QRectF band(0, 0, kWidth, kSeamRow);
  QLinearGradient warm(0, 0, 0, kSeamRow);
  warm.setColorAt(0.0, QColor(0xFF, 0xEC, 0x70));
  warm.setColorAt(0.45, QColor(0xFF, 0xC4, 0x30));
  warm.setColorAt(1.0, QColor(0xFF, 0x86, 0x10));
  painter.fillRect(band, warm);

  // Soft rays fanning out from behind the plate.
  painter.save();
  // The rays run 600 units from their origin, well past the band's corners, so without the clip
  // they would spill over the seam and the panel.
  painter.setClipRect(band);
  painter.setPen(Qt::NoPen);
  const QPointF origin(86, 78);
  for (int i = 0; i < 18; ++i) {
    // Rays start every 20 degrees and are 10 degrees wide, so 18 of them make a full circle with
    // gaps as wide as the rays.
    const double a0 = i * M_PI / 9;
    const double a1 = a0 + M_PI / 18;
    QPainterPath ray;
    ray.moveTo(origin);
    ray.lineTo(origin + QPointF(std::cos(a0), std::sin(a0)) * 600);
    ray.lineTo(origin + QPointF(std::cos(a1), std::sin(a1)) * 600);
    ray.closeSubpath();
    painter.setBrush(QColor(255, 255, 255, 22));
    painter.drawPath(ray);
  }
  QLinearGradient gloss(0, 0, 0, 46);
  gloss.setColorAt(0, QColor(255, 255, 255, 120));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.fillRect(QRectF(0, 0, kWidth, 46), gloss);
  // Darkens the last 8 rows, 98 to 105, towards the seam. Both stops share one colour and differ
  // in alpha, so the shade fades in without a change of hue.
  QLinearGradient foot(0, kSeamRow - 8, 0, kSeamRow);
  foot.setColorAt(0, QColor(200, 80, 0, 0));
  foot.setColorAt(1, QColor(200, 80, 0, 110));
  painter.fillRect(QRectF(0, kSeamRow - 8, kWidth, 8), foot);
  painter.restore();

  // The heading, dark blue lettering with a white edge, across the band.
  const QString& heading = texts.heading;
  const QRectF headingBox(18, 8, kWidth - 30, 40);
  // The 6 units held back leave room for the white edge: a stroke of 3.5 adds 1.75 on either side
  // of the letters. The longest that fits in 397 units is used, from 32 pixels down.
  const QFont headingFont = Fitting(heading, kSans, 32, headingBox.width() - 6, true);
  CheckFits(painter, heading, headingFont, headingBox);
  const QPainterPath title = TextPath(heading, headingFont, headingBox);
  DrawShadow(painter, title, QColor(120, 50, 0, 150), 2, QPointF(1.5, 2));
  // Runs from y 14 to 42, inside the box of 8 to 48, so that most of the colour change falls on
  // the letters and not on the empty margin.
  QLinearGradient ink(0, headingBox.top() + 6, 0, headingBox.bottom() - 6);
  ink.setColorAt(0, QColor(0x24, 0x52, 0xB4));
  ink.setColorAt(1, QColor(0x0A, 0x22, 0x66));
  DrawLettering(painter, title, ink, Qt::white, 3.5);

  DrawPlate(painter, QRectF(22, 60, 114, 30), QStringLiteral("34 KVR 44"));

  // The web address, with an arrow leading to it.
  const QRectF addressBox(156, 56, kWidth - 162, 38);
  const QString address = QStringLiteral("www.korvalin.example");
  const QPainterPath url = TextPath(address, Face(kSans, 22, true), addressBox);
  DrawShadow(painter, url, QColor(120, 50, 0, 120), 2, QPointF(1, 1.5));
  DrawLettering(painter, url, QColor(0x8A, 0x16, 0x00), QColor(255, 250, 220), 3);
  QPainterPath arrow;
  // TextPath centres the address in its box, so its left end is the centre less half the width.
  // The arrow's middle lies 12 units before that and its tip 6. The font measured here must stay
  // the one the path was made with.
  const double ax = addressBox.center().x() - TextWidth(address, Face(kSans, 22, true)) / 2 - 12;
  const double ay = addressBox.center().y();
  arrow.moveTo(ax - 6, ay - 7);
  arrow.lineTo(ax + 6, ay);
  arrow.lineTo(ax - 6, ay + 7);
  arrow.closeSubpath();
  DrawLettering(painter, arrow, QColor(0x8A, 0x16, 0x00), QColor(255, 250, 220), 2);
}

// Grey bars standing for lines of text on the miniature web page.
void TextLines(QPainter& painter, Random& random, QRectF box, QColor colour, double pitch = 3.0) {
  // Changes the brush and leaves it changed. The caller must have switched the pen off, or the
  // bars would get outlines.
  painter.setBrush(colour);
  // A bar is drawn when its full 1.2 units fit. A box 20 units high at the usual pitch gets bars
  // at 0, 3 and so on to 18, seven in all; one at 21 would stick out.
  for (double y = box.top(); y + 1.2 <= box.bottom(); y += pitch) {
    // Mixes short bars, 35 to 70 % of the width, among nearly full ones, so the block looks like
    // paragraphs with ragged last lines.
    const double length =
        box.width() * (random.Chance(0.2) ? random.Uniform(0.35, 0.7) : random.Uniform(0.85, 1.0));
    painter.drawRect(QRectF(box.left(), y, length, 1.2));
  }
}

// Everything is placed relative to `window`, but many heights and column widths are fixed, so
// another window size needs the layout checked again. The figures below are for the one call, with
// the window at x 12 to 198 and y 124 to 284.
void PaintPortalScreenshot(QPainter& painter, const QRectF& window, const Texts& texts) {
  // Started from a constant and shared by all the bars and thumbnails below. Adding, removing or
  // reordering anything that draws from it changes the look of what comes after.
  Random random(0x9017A1);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath outline;
  outline.addRoundedRect(window, 4, 4);
  DrawShadow(painter, outline, QColor(0, 0, 0, 150), 4, QPointF(3, 4));
  painter.setPen(QPen(QColor(0x0A, 0x24, 0x5C), 1));
  painter.setBrush(QColor(0xEC, 0xE9, 0xD8));
  painter.drawRoundedRect(window, 4, 4);
  painter.setPen(Qt::NoPen);

  // Title bar with its caption and the three buttons.
  const QRectF title(window.left() + 1, window.top() + 1, window.width() - 2, 12);
  QLinearGradient bar(0, title.top(), 0, title.bottom());
  bar.setColorAt(0, QColor(0x3C, 0x7E, 0xF0));
  bar.setColorAt(1, QColor(0x14, 0x44, 0xB4));
  painter.setBrush(bar);
  painter.drawRoundedRect(title, 3, 3);
  painter.setPen(Qt::white);
  painter.setFont(Face(kSmall, 7, true));
  // Clear of the three buttons at the right.
  CheckFits(painter, texts.portalTitle, painter.font(), title.adjusted(4, 0, -33, 0));
  painter.drawText(title.adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texts.portalTitle);
  painter.setPen(QPen(Qt::white, 0.8));
  for (int i = 0; i < 3; ++i) {
    // Counted from the right, so the red one at i = 0 is outermost. The third starts 31.5 units
    // from the title's right edge, which is why the caption is checked against a box ending 33
    // units before it.
    const QRectF button(title.right() - 10.5 * (i + 1), title.top() + 2, 9, 8);
    painter.setBrush(i == 0 ? QColor(0xE0, 0x48, 0x28) : QColor(0x2C, 0x64, 0xE0));
    painter.drawRoundedRect(button, 1.5, 1.5);
  }

  // Address bar.
  painter.setPen(QColor(0x44, 0x44, 0x44));
  painter.setFont(Face(kSmall, 6));
  const double barTop = title.bottom() + 2;
  // Two units short of the field, so that the word does not touch it.
  CheckFits(painter, texts.addressBar, painter.font(), QRectF(window.left() + 3, barTop, 22, 9));
  painter.drawText(QRectF(window.left() + 3, barTop, 24, 9), Qt::AlignVCenter, texts.addressBar);
  painter.setPen(QPen(QColor(0x7F, 0x9D, 0xB9), 0.8));
  painter.setBrush(Qt::white);
  const QRectF field(window.left() + 27, barTop, window.width() - 31, 9);
  painter.drawRect(field);
  painter.setPen(QColor(0x20, 0x20, 0x20));
  painter.drawText(field.adjusted(3, 0, 0, 0), Qt::AlignVCenter,
                   QStringLiteral("http://www.plakaportal.example/"));

  // The page itself.
  const QRectF page(window.left() + 3, barTop + 11, window.width() - 6,
                    window.bottom() - barTop - 18);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawRect(page);
  const QRectF header(page.left(), page.top(), page.width(), 19);
  QLinearGradient banner(header.topLeft(), header.topRight());
  banner.setColorAt(0, QColor(0x0C, 0x30, 0x7A));
  banner.setColorAt(1, QColor(0x10, 0x8C, 0xC8));
  painter.setBrush(banner);
  painter.drawRect(header);
  painter.setPen(Qt::white);
  painter.setFont(Face(kSans, 11, true, true));
  painter.drawText(header.adjusted(5, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Plaka"));
  // The second half of the name has its own colour, so it is a separate text, set off by the
  // measured width of the first half. That measure must use the font set above for the header.
  painter.setPen(QColor(0xFF, 0xD2, 0x3A));
  painter.drawText(
      header.adjusted(5 + TextWidth(QStringLiteral("Plaka"), Face(kSans, 11, true, true)), 0, 0, 0),
      Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Portal"));
  DrawPlate(painter, QRectF(header.right() - 44, header.top() + 4, 40, 11),
            QStringLiteral("06 ABC 12"));

  // Menu bar with its entries.
  const QRectF menu(page.left(), header.bottom(), page.width(), 8);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x2A, 0x2E, 0x38));
  painter.drawRect(menu);
  painter.setBrush(QColor(0xFF, 0x9A, 0x1E));
  // The highlight under the first entry has a fixed width of 30 units and does not follow the
  // length of the word.
  painter.drawRect(QRectF(menu.left(), menu.top(), 30, menu.height()));
  painter.setPen(QColor(0xF0, 0xF0, 0xF0));
  painter.setFont(Face(kSmall, 5));
  double mx = menu.left() + 3;
  for (const QString& entry : texts.menu) {
    // The room runs from this entry to the end of the bar, so later entries are measured against
    // less.
    CheckFits(painter, entry, painter.font(), QRectF(mx, menu.top(), menu.right() - mx, menu.height()));
    painter.drawText(QRectF(mx, menu.top(), 40, menu.height()), Qt::AlignVCenter, entry);
    // Moves on by the entry's own width and a gap of 8. The font must match the one set before the
    // loop, or the gaps become uneven.
    mx += TextWidth(entry, Face(kSmall, 5)) + 8;
  }
  // The text needed a pen; the filled shapes from here on must have none.
  painter.setPen(Qt::NoPen);

  // Three columns: boxes at the left, the news in the middle, ads at the right.
  const double top = menu.bottom() + 3;
  // Leaves 5 units for the footer and 3 of white above it.
  const double bottom = page.bottom() - 8;
  const QRectF left(page.left() + 2, top, 40, bottom - top);
  // The 92 units taken off are the two side columns of 40, the two gaps of 4 and the outer margins
  // of 2. On a page 180 wide this column gets 88, and the right one works out at 40.
  const QRectF middle(left.right() + 4, top, page.width() - 92, bottom - top);
  const QRectF right(middle.right() + 4, top, page.right() - middle.right() - 6, bottom - top);
  for (int i = 0; i < 3; ++i) {
    const QRectF box(left.left(), left.top() + i * 33, left.width(), 30);
    painter.setBrush(QColor(0xF2, 0xF4, 0xF8));
    painter.drawRect(box);
    painter.setBrush(i == 1 ? QColor(0x10, 0x8C, 0xC8) : QColor(0xFF, 0x9A, 0x1E));
    painter.drawRect(QRectF(box.left(), box.top(), box.width(), 5));
    TextLines(painter, random, box.adjusted(3, 8, -3, -2), QColor(0x9A, 0xA2, 0xB0));
  }
  // The featured picture: a car on a road at sunset, then the article.
  const QRectF photo(middle.left(), middle.top(), middle.width(), 38);
  QLinearGradient sky(0, photo.top(), 0, photo.bottom());
  sky.setColorAt(0, QColor(0x5A, 0x8C, 0xE0));
  sky.setColorAt(0.7, QColor(0xF8, 0xB0, 0x60));
  // A stop just after the one at 0.7 makes a hard edge in place of a blend: the horizon, with the
  // road below it.
  sky.setColorAt(0.7001, QColor(0x50, 0x50, 0x58));
  sky.setColorAt(1, QColor(0x30, 0x30, 0x36));
  painter.setBrush(sky);
  painter.drawRect(photo);
  QPainterPath car;
  // The car is 38 units long, so starting 18 left of the centre sets it close to the middle. Its
  // base is 8 units above the photo's lower edge, on the road, which begins about 11 units above
  // that edge.
  const double cx = photo.center().x() - 18;
  const double cy = photo.bottom() - 8;
  car.moveTo(cx, cy);
  car.lineTo(cx, cy - 6);
  car.lineTo(cx + 9, cy - 7);
  car.lineTo(cx + 15, cy - 13);
  car.lineTo(cx + 27, cy - 13);
  car.lineTo(cx + 33, cy - 7);
  car.lineTo(cx + 38, cy - 6);
  car.lineTo(cx + 38, cy);
  car.closeSubpath();
  painter.setBrush(QColor(0xC8, 0x18, 0x18));
  painter.drawPath(car);
  painter.setBrush(QColor(0xB8, 0xD8, 0xF0));
  painter.drawRect(QRectF(cx + 16, cy - 11.5, 10, 4));
  painter.setBrush(QColor(0x14, 0x14, 0x14));
  painter.drawEllipse(QPointF(cx + 8, cy), 3, 3);
  painter.drawEllipse(QPointF(cx + 30, cy), 3, 3);
  painter.setBrush(QColor(0x0C, 0x30, 0x7A));
  painter.drawRect(QRectF(middle.left(), photo.bottom() + 3, middle.width() * 0.7, 2.6));
  TextLines(painter, random, QRectF(middle.left(), photo.bottom() + 8, middle.width(), 22),
            QColor(0x88, 0x90, 0x9C));
  painter.setBrush(QColor(0x0C, 0x30, 0x7A));
  painter.drawRect(QRectF(middle.left(), photo.bottom() + 32, middle.width() * 0.55, 2.6));
  TextLines(painter, random,
            QRectF(middle.left(), photo.bottom() + 37, middle.width(),
                   middle.bottom() - photo.bottom() - 37),
            QColor(0x88, 0x90, 0x9C));
  // Classified ads: small thumbnails with a line each.
  for (int i = 0; i * 17 + 16 <= right.height(); ++i) {
    // Ads repeat every 17 units while 16 more fit: in a column 89 units high the fifth ends at 84
    // and a sixth would need 101.
    const QRectF thumb(right.left(), right.top() + i * 17, 12, 12);
    // Only the hue varies; fixed saturation and brightness keep the thumbnails equally muted.
    painter.setBrush(QColor::fromHsv(int(random.Uniform(0, 359)), 120, 200));
    painter.drawRect(thumb);
    TextLines(painter, random, QRectF(thumb.right() + 2, thumb.top() + 1, right.width() - 14, 11),
              QColor(0x9A, 0xA2, 0xB0), 3.4);
  }
  // Footer and status bar.
  painter.setBrush(QColor(0x2A, 0x2E, 0x38));
  // Painted after the columns, so it covers whatever reaches down into the last 5 units of the
  // page.
  painter.drawRect(QRectF(page.left(), page.bottom() - 5, page.width(), 5));
  painter.setBrush(QColor(0xD8, 0xD4, 0xC0));
  painter.drawRect(QRectF(window.left() + 1, window.bottom() - 6, window.width() - 2, 5));
  painter.restore();
}

// The tick takes 10 by 7.5 units right of and below `at`. The painter's pen and brush are left
// changed, so the caller has to set its pen again before writing.
void PaintCheck(QPainter& painter, QPointF at) {
  QPainterPath tick;
  tick.moveTo(at + QPointF(0, 4));
  tick.lineTo(at + QPointF(3.5, 7.5));
  tick.lineTo(at + QPointF(10, 0));
  painter.setPen(QPen(QColor(0xFF, 0xD2, 0x3A), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(tick);
}

void PaintAdvertisement(QPainter& painter, const Texts& texts) {
  // Starts one row below the seam, so the seam's own row stays free for LowerPicture to fill.
  const QRectF panel(0, kSeamRow + 1, kWidth, kHeight - kSeamRow - 1);
  QLinearGradient blue(0, panel.top(), 0, panel.bottom());
  blue.setColorAt(0, QColor(0x30, 0x72, 0xD8));
  blue.setColorAt(0.6, QColor(0x16, 0x48, 0xA4));
  blue.setColorAt(1, QColor(0x0A, 0x26, 0x64));
  painter.fillRect(panel, blue);
  painter.save();
  painter.setClipRect(panel);
  QRadialGradient light(QPointF(330, 150), 190);
  light.setColorAt(0, QColor(255, 255, 255, 60));
  light.setColorAt(1, QColor(255, 255, 255, 0));
  painter.fillRect(panel, light);
  // Fine diagonal stripes, as printed advertisements had.
  painter.setPen(QPen(QColor(255, 255, 255, 10), 2));
  // Each stripe climbs at 45 degrees and so moves 218 units to the right over the panel's height.
  // Starting far left of the picture is needed to fill the upper left corner: the stripe from x
  // -213 reaches the top at 5.
  for (double x = -kHeight; x < kWidth; x += 7)
    painter.drawLine(QPointF(x, panel.bottom()), QPointF(x + panel.height(), panel.top()));
  painter.restore();

  painter.setPen(QColor(0xB4, 0xCA, 0xF0));
  painter.setFont(Face(kSmall, 9));
  CheckFits(painter, texts.advertisement, painter.font(), QRectF(6, kSeamRow + 3, 80, 12));
  painter.drawText(QRectF(6, kSeamRow + 3, 80, 12), Qt::AlignLeft | Qt::AlignVCenter, texts.advertisement);

  // Lies between the small word above, which ends at row 121, and the address strip that begins at
  // 292. Its right edge at 198 leaves 14 units before the text column.
  PaintPortalScreenshot(painter, QRectF(12, 124, 186, 160), texts);

  // The promotional text at the right.
  const double left = 212;
  const QFont brand = Face(kSans, 30, true, true);
  // The box is exactly as wide as the word, so the centring in TextPath has no play and the word
  // starts at `left`. The second word's box begins where this one ends.
  const QPainterPath plaka =
      TextPath(QStringLiteral("Plaka"), brand,
               QRectF(left, 120, TextWidth(QStringLiteral("Plaka"), brand), 34));
  const QPainterPath portal = TextPath(QStringLiteral("Portal"), brand,
                                       QRectF(left + TextWidth(QStringLiteral("Plaka"), brand), 120,
                                              TextWidth(QStringLiteral("Portal"), brand), 34));
  // One shadow for both words joined: two separate ones would darken where they overlap, and the
  // second could fall on the first word.
  DrawShadow(painter, plaka.united(portal), QColor(0, 0, 30, 170), 2, QPointF(1.5, 2));
  DrawLettering(painter, plaka, Qt::white);
  DrawLettering(painter, portal, QColor(0xFF, 0xD2, 0x3A));

  painter.setPen(Qt::white);
  painter.setFont(Face(kSmall, 12, true));
  CheckFits(painter, texts.slogan, painter.font(), QRectF(left, 156, 216, 34));
  painter.drawText(QRectF(left, 156, 216, 34), Qt::AlignLeft | Qt::AlignTop, texts.slogan);
  painter.setFont(Face(kSmall, 11));
  for (int i = 0; i < 3; ++i) {
    // The points stand at 198, 216 and 234. The last box ends at 249, which leaves 7 units before
    // the button.
    const double y = 198 + i * 18;
    PaintCheck(painter, QPointF(left + 1, y + 3));
    // Set again for every point, because PaintCheck leaves its thick yellow pen behind. The font
    // set before the loop survives, as PaintCheck does not touch it.
    painter.setPen(QColor(0xEE, 0xF4, 0xFF));
    CheckFits(painter, texts.points[i], painter.font(), QRectF(left + 17, y, 200, 15));
    painter.drawText(QRectF(left + 17, y, 200, 15), Qt::AlignLeft | Qt::AlignVCenter, texts.points[i]);
  }

  // The call to action, a glossy button.
  const QRectF button(left + 14, 256, 182, 26);
  QPainterPath pill;
  // A radius of half the button's height of 26 makes the ends full half circles.
  pill.addRoundedRect(button, 13, 13);
  DrawShadow(painter, pill, QColor(0, 0, 30, 150), 3, QPointF(1.5, 2.5));
  QLinearGradient face(0, button.top(), 0, button.bottom());
  face.setColorAt(0, QColor(0xFF, 0xE8, 0x70));
  face.setColorAt(0.5, QColor(0xFF, 0xB8, 0x24));
  face.setColorAt(1, QColor(0xF0, 0x84, 0x00));
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(0x9A, 0x48, 0x00), 1));
  painter.setBrush(face);
  painter.drawPath(pill);
  painter.setPen(QColor(0x0C, 0x2A, 0x70));
  painter.setFont(Face(kSmall, 12, true));
  // Clear of the rounded ends.
  CheckFits(painter, texts.callToAction, painter.font(), button.adjusted(10, 0, -10, 0));
  painter.drawText(button, Qt::AlignCenter, texts.callToAction);

  // The advertiser's address along the bottom.
  const QRectF strip(0, 292, kWidth, kHeight - 292);
  QLinearGradient dark(0, strip.top(), 0, strip.bottom());
  dark.setColorAt(0, QColor(4, 16, 48, 120));
  dark.setColorAt(1, QColor(4, 16, 48, 200));
  // The strip is partly transparent and darkens the panel already painted, so the stripes still
  // show through.
  painter.fillRect(strip, dark);
  painter.fillRect(QRectF(0, strip.top(), kWidth, 1), QColor(0xFF, 0xD2, 0x3A, 180));
  const QPainterPath url =
      TextPath(QStringLiteral("www.plakaportal.example"), Face(kSans, 22, true), strip);
  DrawShadow(painter, url, QColor(0, 0, 0, 200), 2, QPointF(1, 1.5));
  DrawLettering(painter, url, Qt::white);
}

}  // namespace

// All drawing is in units of a 433 by 325 picture; the canvas and the painter are enlarged by the
// same factor. A scale of 2 gives 866 by 650 pixels, with text and outlines drawn at that size,
// not stretched afterwards.
QImage LowerPicture(int scale, Language language) {
  const Texts texts = TextsIn(language);
  QImage image = NewCanvas(kWidth * scale, kHeight * scale, Qt::white);
  QPainter painter(&image);
  painter.scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintQueryBand(painter, texts);
  // Fills the single row between the band, which ends at 106, and the panel, which begins at 107.
  // Neither of them paints it, so without this line the white of the canvas would show.
  painter.fillRect(QRectF(0, kSeamRow, kWidth, 1), QColor(0x5A, 0x2C, 0x00));
  PaintAdvertisement(painter, texts);
  return image;
}

}  // namespace korvalin::artwork

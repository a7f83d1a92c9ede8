// The pictures, the window icon and the mouse pointers as the window shows them.
#include "MainWindowFixture.h"

#include "ui/main/ImageControl.h"
#include "ui/common/Pointers.h"

#include <QImage>
#include <QPainter>

namespace korvalin::test {
namespace {

class MainWindowArtwork : public MainWindowFixture {};

int ChannelDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The lower picture lies unscaled at row 301, over the bottom of the upper
// picture; the upper picture is stretched from 291 to 307 rows.
TEST_F(MainWindowArtwork, PicturesAtTheirPlacesAndSizes) {
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("192.168.1.10")));
  // A 100 % screen gets the 1x drawings.
  EXPECT_EQ(Child<ImageControl>(QStringLiteral("upperPicture"))->Picture().size(), QSize(436, 291));
  EXPECT_EQ(Child<ImageControl>(QStringLiteral("lowerPicture"))->Picture().devicePixelRatio(), 1.0);
  const QImage shot = w.grab().toImage();
  const QImage lower(QStringLiteral(":/assets/lower.jpg"));
  const QImage upper(QStringLiteral(":/assets/upper.jpg"));
  ASSERT_EQ(lower.size(), QSize(433, 325));
  ASSERT_EQ(upper.size(), QSize(436, 291));

  // Inside the frame, away from the link regions' edges (they draw nothing anyway).
  for (const QPoint p : {QPoint(8, 301), QPoint(100, 303), QPoint(300, 306), QPoint(8, 350), QPoint(200, 380),
                         QPoint(430, 500), QPoint(100, 625)})
    EXPECT_EQ(shot.pixel(p), lower.pixel(p - QPoint(0, 301))) << p.x() << "," << p.y();

  const QImage stretched = upper.scaled(436, 307, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int far = 0;
  int compared = 0;
  for (int y = 1; y < 300; y += 3)
    for (int x = 1; x < 10; ++x, ++compared) far += ChannelDistance(shot.pixel(x, y), stretched.pixel(x, y)) > 24;
  EXPECT_LT(far, compared / 20) << "the upper picture is not stretched to 436 x 307";
}

TEST_F(MainWindowArtwork, WindowIcon) {
  frmPlaka& w = Open();
  ASSERT_FALSE(w.windowIcon().isNull());
  EXPECT_EQ(w.windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
}

// Link and close pointers come from their icons with the hot spot at the
// centre; everything else keeps its standard pointer.
TEST_F(MainWindowArtwork, Pointers) {
  Open();
  const struct { const char* name; QSize image; } custom[] = {
      {"onlineQueryLink", {32, 32}},
      {"promotionLink", {32, 32}},
      {"closeLabel", {24, 24}},
  };
  for (const auto& c : custom) {
    const QCursor pointer = Child(QString::fromLatin1(c.name))->cursor();
    EXPECT_EQ(pointer.shape(), Qt::BitmapCursor) << c.name;
    EXPECT_EQ(pointer.pixmap().size(), c.image) << c.name;
    EXPECT_EQ(pointer.hotSpot(), QPoint(c.image.width() / 2, c.image.height() / 2)) << c.name;
  }
  EXPECT_EQ(Child(QStringLiteral("onlineQueryLink"))->cursor().pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
            QImage(QStringLiteral(":/assets/link.ico")).convertToFormat(QImage::Format_ARGB32));

  for (const char* name : {"creditsLabel", "exampleCaption", "cityLabel", "upperPicture", "lowerPicture", "findButton"})
    EXPECT_EQ(Child(QString::fromLatin1(name))->cursor().shape(), Qt::ArrowCursor) << name;
  EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(Child(QStringLiteral("plateBox"))->cursor().shape(), Qt::IBeamCursor);
}

}  // namespace
}  // namespace korvalin::test

namespace korvalin::test {
namespace {

// Without the artwork (a build without the pictures) the window still works:
// pictures draw nothing and the pointers fall back to standard shapes.
TEST(MissingArtwork, DrawsNothingAndFallsBack) {
  EXPECT_EQ(PointerFromIcon(QImage(), Qt::PointingHandCursor).shape(), Qt::PointingHandCursor);

  QWidget parent;
  parent.resize(40, 30);
  QPalette grey = parent.palette();
  grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  parent.setPalette(grey);
  parent.setAutoFillBackground(true);
  auto* picture = new ImageControl(QStringLiteral("upperPicture"), QRect(0, 0, 40, 30), ImageControl::Fit::Stretch,
                                   ImageControl::Mouse::PassToWindow, &parent);
  picture->SetPicture(QPixmap());
  EXPECT_FALSE(picture->testAttribute(Qt::WA_OpaquePaintEvent));
  EXPECT_EQ(parent.grab().toImage().pixelColor(20, 15), QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace
}  // namespace korvalin::test

namespace korvalin::test {
namespace {

// A stretched picture is drawn band by band; the result must be exactly one
// smooth stretch of the whole picture, with no seam or gap between the bands.
TEST(StretchedPicture, SameAsOneSmoothStretch) {
  QImage picture(37, 90, QImage::Format_RGB32);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x * y) % 256));

  QWidget parent;
  parent.resize(50, 210);
  auto* control = new ImageControl(QStringLiteral("upperPicture"), QRect(0, 0, 50, 210), ImageControl::Fit::Stretch,
                                   ImageControl::Mouse::PassToWindow, &parent);
  control->SetPicture(QPixmap::fromImage(picture));
  const QImage shot = control->grab().toImage();

  QImage expected(shot.size(), shot.format());
  QPainter painter(&expected);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(QRect(0, 0, 50, 210), QPixmap::fromImage(picture));
  painter.end();
  EXPECT_EQ(shot, expected);
}

}  // namespace
}  // namespace korvalin::test

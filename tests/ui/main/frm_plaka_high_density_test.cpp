// The window on a 200 % screen (this program runs with QT_SCALE_FACTOR=2): the
// same layout, drawn from the 2x artwork, pointers keeping their hot spots.
#include "MainWindowFixture.h"

#include "ui/main/ImageControl.h"

#include <QImage>

namespace korvalin::test {
namespace {

class HighDensityWindow : public MainWindowFixture {};

TEST_F(HighDensityWindow, PicturesAreThe2xDrawingsInTheSameBoxes) {
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("192.168.1.10")));
  ASSERT_EQ(w.devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
  const QPixmap upper = Child<ImageControl>(QStringLiteral("upperPicture"))->Picture();
  const QPixmap lower = Child<ImageControl>(QStringLiteral("lowerPicture"))->Picture();
  EXPECT_EQ(upper.size(), QSize(872, 582));
  EXPECT_EQ(upper.devicePixelRatio(), 2.0);
  EXPECT_EQ(lower.size(), QSize(866, 650));
  EXPECT_EQ(lower.devicePixelRatio(), 2.0);

  // The window is 432 x 627 in its own units, twice that in pixels, and the
  // lower picture lies pixel for pixel at row 301.
  EXPECT_EQ(w.size(), QSize(432, 627));
  const QImage shot = w.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(864, 1254));
  const QImage lower2x(QStringLiteral(":/assets/lower@2x.jpg"));
  for (const QPoint p : {QPoint(8, 301), QPoint(100, 303), QPoint(8, 350), QPoint(200, 380), QPoint(430, 500),
                         QPoint(100, 625)})
    for (const QPoint sub : {QPoint(0, 0), QPoint(1, 1)})
      EXPECT_EQ(shot.pixel(p * 2 + sub), lower2x.pixel((p - QPoint(0, 301)) * 2 + sub)) << p.x() << "," << p.y();
}

// The one-pixel frame is two device pixels wide and reaches the window's
// outermost pixels on all four sides: nothing of the pictures shows outside it.
TEST_F(HighDensityWindow, FrameCoversTheOutermostPixels) {
  frmPlaka& w = Open();
  const QImage shot = w.grab().toImage();
  ASSERT_EQ(shot.size(), QSize(864, 816));
  const QRgb frame = w.palette().color(QPalette::WindowText).rgb();
  for (int edge = 0; edge < 2; ++edge)
    for (int along : {100, 400, 700}) {
      EXPECT_EQ(shot.pixel(edge, along), frame) << "left " << edge << "," << along;
      EXPECT_EQ(shot.pixel(863 - edge, along), frame) << "right " << edge << "," << along;
      EXPECT_EQ(shot.pixel(along, edge), frame) << "top " << along << "," << edge;
      EXPECT_EQ(shot.pixel(along, 815 - edge), frame) << "bottom " << along << "," << edge;
    }
}

TEST_F(HighDensityWindow, PointersAndIconAreThe2xDrawingsWithTheirHotSpotsInPlace) {
  Open();
  const struct { const char* name; QSize size; } pointers[] = {
      {"onlineQueryLink", {32, 32}},
      {"closeLabel", {24, 24}},
  };
  for (const auto& p : pointers) {
    const QCursor pointer = Child(QString::fromLatin1(p.name))->cursor();
    EXPECT_EQ(pointer.pixmap().size(), p.size * 2) << p.name;
    EXPECT_EQ(pointer.pixmap().devicePixelRatio(), 2.0) << p.name;
    EXPECT_EQ(pointer.hotSpot(), QPoint(p.size.width() / 2, p.size.height() / 2)) << p.name;
  }
  EXPECT_EQ(window->windowIcon().pixmap(QSize(32, 32), 2.0).size(), QSize(64, 64));
}

}  // namespace
}  // namespace korvalin::test

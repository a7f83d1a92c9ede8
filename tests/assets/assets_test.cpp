// The pictures load from the resources linked in with the `assets` library
// (no explicit initialisation), at their sizes and in the forms the windows
// rely on.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>

namespace {

QByteArray ResourceBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The start-of-frame marker of a JPEG stream (0xC0 baseline, 0xC2 progressive),
// found by walking its segments; 0 when there is none.
int FrameMarker(const QByteArray& jpeg) {
  if (jpeg.size() < 4 || uchar(jpeg[0]) != 0xFF || uchar(jpeg[1]) != 0xD8) return 0;
  qsizetype i = 2;
  while (i + 4 <= jpeg.size()) {
    if (uchar(jpeg[i]) != 0xFF) return 0;
    const int marker = uchar(jpeg[i + 1]);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return marker;
    const int length = (uchar(jpeg[i + 2]) << 8) | uchar(jpeg[i + 3]);
    i += 2 + length;
  }
  return 0;
}

bool Transparent(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 0; }
bool Opaque(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) == 255; }

struct Picture {
  const char* path;
  QSize size;
};

TEST(Assets, EveryPictureLoadsFromTheResourcesAtItsSize) {
  const Picture pictures[] = {
      {":/assets/upper.jpg", QSize(436, 291)},  {":/assets/lower.jpg", QSize(433, 325)},
      {":/assets/about.jpg", QSize(560, 405)},  {":/assets/korvalin.ico", QSize(32, 32)},
      {":/assets/link.ico", QSize(32, 32)},     {":/assets/close.ico", QSize(24, 24)},
      {":/assets/hand.ico", QSize(32, 32)},     {":/assets/about-16.ico", QSize(16, 16)},
      {":/assets/about-32.ico", QSize(32, 32)},
  };
  for (const Picture& picture : pictures) {
    const QImage image(QString::fromLatin1(picture.path));
    EXPECT_FALSE(image.isNull()) << picture.path;
    EXPECT_EQ(image.size(), picture.size) << picture.path;
  }
}

TEST(Assets, UpperPictureIsProgressiveAndLowerPictureIsBaseline) {
  EXPECT_EQ(FrameMarker(ResourceBytes(QStringLiteral(":/assets/upper.jpg"))), 0xC2);
  EXPECT_EQ(FrameMarker(ResourceBytes(QStringLiteral(":/assets/lower.jpg"))), 0xC0);
}

TEST(Assets, AboutArtworkHasNoPixelInTheWindowsColourKey) {
  const QImage about =
      QImage(QStringLiteral(":/assets/about.jpg")).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(about.isNull());
  int keyed = 0;
  for (int y = 0; y < about.height(); ++y)
    for (int x = 0; x < about.width(); ++x)
      if ((about.pixel(x, y) & 0xFFFFFF) == 0x41413E) ++keyed;
  EXPECT_EQ(keyed, 0);
}

TEST(Assets, WindowIconIsOneSixteenColourImage) {
  const QByteArray bytes = ResourceBytes(QStringLiteral(":/assets/korvalin.ico"));
  ASSERT_GE(bytes.size(), 6 + 16 + 40);
  EXPECT_EQ(uchar(bytes[4]) | uchar(bytes[5]) << 8, 1) << "images in the file";
  EXPECT_EQ(uchar(bytes[6 + 6]) | uchar(bytes[6 + 7]) << 8, 4) << "bits per pixel";

  const QImage icon(QStringLiteral(":/assets/korvalin.ico"));
  QSet<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      if (Opaque(icon, x, y)) colours.insert(icon.pixel(x, y));
  EXPECT_LE(colours.size(), 16);
  EXPECT_GE(colours.size(), 8) << "grey, red and yellow need several shades";
  // A disc: opaque middle, see-through corners.
  EXPECT_TRUE(Opaque(icon, 16, 16));
  EXPECT_TRUE(Transparent(icon, 0, 0));
  EXPECT_TRUE(Transparent(icon, 31, 31));
}

TEST(Assets, PointersAreSeeThroughAroundTheirShapes) {
  const QImage link(QStringLiteral(":/assets/link.ico"));
  EXPECT_TRUE(Opaque(link, 16, 16));
  EXPECT_TRUE(Transparent(link, 0, 0));
  EXPECT_TRUE(Transparent(link, 31, 16)) << "the arrow ends short of the right edge";
  EXPECT_GT(qBlue(link.pixel(16, 16)), qRed(link.pixel(16, 16))) << "the arrow is blue";

  // The close pointer fills the upper half and leaves the lower half empty.
  const QImage close(QStringLiteral(":/assets/close.ico"));
  EXPECT_TRUE(Opaque(close, 12, 8));
  for (int y = 13; y < 24; ++y)
    for (int x = 0; x < 24; ++x) ASSERT_TRUE(Transparent(close, x, y)) << x << "," << y;

  // The hand's fingertip is at the middle, where the hot spot is.
  const QImage hand(QStringLiteral(":/assets/hand.ico"));
  EXPECT_TRUE(Opaque(hand, 16, 16));
  EXPECT_TRUE(Transparent(hand, 16, 12));
  EXPECT_TRUE(Transparent(hand, 0, 0));
}

}  // namespace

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

// Every picture is built in twice: "name.ext" and "name@2x.ext", the same
// drawing at twice the pixels.
QString AtScale(const char* name, int scale) {
  QString path = QStringLiteral(":/assets/") + QString::fromLatin1(name);
  if (scale == 2) path.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
  return path;
}

// A picture at scale 2 is read at coordinates twice those at scale 1.
struct Scaled {
  QImage image;
  int scale;
  bool Opaque(int x, int y) const { return ::Opaque(image, x * scale, y * scale); }
  bool Transparent(int x, int y) const { return ::Transparent(image, x * scale, y * scale); }
  QRgb Pixel(int x, int y) const { return image.pixel(x * scale, y * scale); }
};

struct Picture {
  const char* name;
  QSize size;  // at scale 1
};

TEST(Assets, EveryPictureLoadsFromTheResourcesAtItsSizeAndTwice) {
  const Picture pictures[] = {
      {"upper.jpg", QSize(436, 291)},  {"lower.jpg", QSize(433, 325)},
      {"about.jpg", QSize(560, 405)},  {"korvalin.ico", QSize(32, 32)},
      {"link.ico", QSize(32, 32)},     {"close.ico", QSize(24, 24)},
      {"hand.ico", QSize(32, 32)},     {"about-16.ico", QSize(16, 16)},
      {"about-32.ico", QSize(32, 32)},
  };
  for (const Picture& picture : pictures)
    for (int scale : {1, 2}) {
      const QImage image(AtScale(picture.name, scale));
      EXPECT_FALSE(image.isNull()) << picture.name << " at " << scale;
      EXPECT_EQ(image.size(), picture.size * scale) << picture.name << " at " << scale;
    }
}

TEST(Assets, UpperPictureIsProgressiveAndLowerPictureIsBaseline) {
  for (int scale : {1, 2}) {
    EXPECT_EQ(FrameMarker(ResourceBytes(AtScale("upper.jpg", scale))), 0xC2) << scale;
    EXPECT_EQ(FrameMarker(ResourceBytes(AtScale("lower.jpg", scale))), 0xC0) << scale;
  }
}

TEST(Assets, AboutArtworkHasNoPixelInTheWindowsColourKey) {
  for (int scale : {1, 2}) {
    const QImage about = QImage(AtScale("about.jpg", scale)).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(about.isNull());
    int keyed = 0;
    for (int y = 0; y < about.height(); ++y)
      for (int x = 0; x < about.width(); ++x)
        if ((about.pixel(x, y) & 0xFFFFFF) == 0x41413E) ++keyed;
    EXPECT_EQ(keyed, 0) << scale;
  }
}

TEST(Assets, WindowIconIsOneSixteenColourImage) {
  for (int scale : {1, 2}) {
    const QByteArray bytes = ResourceBytes(AtScale("korvalin.ico", scale));
    ASSERT_GE(bytes.size(), 6 + 16 + 40);
    EXPECT_EQ(uchar(bytes[4]) | uchar(bytes[5]) << 8, 1) << "images in the file";
    EXPECT_EQ(uchar(bytes[6 + 6]) | uchar(bytes[6 + 7]) << 8, 4) << "bits per pixel";

    const Scaled icon{QImage(AtScale("korvalin.ico", scale)), scale};
    QSet<QRgb> colours;
    for (int y = 0; y < icon.image.height(); ++y)
      for (int x = 0; x < icon.image.width(); ++x)
        if (Opaque(icon.image, x, y)) colours.insert(icon.image.pixel(x, y));
    EXPECT_LE(colours.size(), 16);
    EXPECT_GE(colours.size(), 8) << "grey, red and yellow need several shades";
    // A disc: opaque middle, see-through corners.
    EXPECT_TRUE(icon.Opaque(16, 16));
    EXPECT_TRUE(icon.Transparent(0, 0));
    EXPECT_TRUE(icon.Transparent(31, 31));
  }
}

TEST(Assets, PointersAreSeeThroughAroundTheirShapesAtBothScales) {
  for (int scale : {1, 2}) {
    const Scaled link{QImage(AtScale("link.ico", scale)), scale};
    EXPECT_TRUE(link.Opaque(16, 16)) << scale;
    EXPECT_TRUE(link.Transparent(0, 0)) << scale;
    EXPECT_TRUE(link.Transparent(31, 16)) << "the arrow ends short of the right edge";
    EXPECT_GT(qBlue(link.Pixel(16, 16)), qRed(link.Pixel(16, 16))) << "the arrow is blue";

    // The close pointer fills the upper half and leaves the lower half empty.
    const Scaled close{QImage(AtScale("close.ico", scale)), scale};
    EXPECT_TRUE(close.Opaque(12, 8)) << scale;
    for (int y = 13 * scale; y < 24 * scale; ++y)
      for (int x = 0; x < 24 * scale; ++x) ASSERT_TRUE(Transparent(close.image, x, y)) << x << "," << y;

    // The hand's fingertip is at the middle, where the hot spot is.
    const Scaled hand{QImage(AtScale("hand.ico", scale)), scale};
    EXPECT_TRUE(hand.Opaque(16, 16)) << scale;
    EXPECT_TRUE(hand.Transparent(16, 12)) << scale;
    EXPECT_TRUE(hand.Transparent(0, 0)) << scale;
  }
}

}  // namespace

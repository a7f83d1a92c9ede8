#pragma once

#include <QImage>
#include <QString>

namespace korvalin::artwork {

enum class JpegScan { Baseline, Progressive };

// Colour depth of an icon file's one image. Palette16 takes an indexed image of
// at most 16 colours, transparency coming from the alpha of its colour table.
// Argb32 is 24-bit colour with an alpha channel besides the mask: Qt's reader
// ignores the mask of a 24-bit image, so pointers need the alpha to be see-through.
enum class IcoDepth { Palette16, Argb32 };

// Each writer returns an empty string on success, otherwise what went wrong.
QString WriteJpeg(const QImage& image, const QString& path, JpegScan scan, int quality);

// Writes a baseline JPEG in which, once decoded, no pixel is exactly `key`: the
// about window lets that colour through. Where the encoder lands on the key, the
// picture is nudged there and encoded again.
QString WriteJpegWithoutColour(const QImage& image, QRgb key, const QString& path, int quality);

// An icon file with one image; pixels less than half opaque are masked out.
QString WriteIco(const QImage& image, IcoDepth depth, const QString& path);

// An icon file with one image for each size, in the order given, as Windows
// takes them for its programs: 32-bit colour with alpha (and the mask, for
// readers that go by it), the 256-pixel image compressed as PNG.
QString WriteIcoSizes(const QList<QImage>& images, const QString& path);

QString WritePng(const QImage& image, const QString& path);
// A 24-bit Windows bitmap, the form the setup wizard takes its pictures in.
QString WriteBmp(const QImage& image, const QString& path);

}  // namespace korvalin::artwork

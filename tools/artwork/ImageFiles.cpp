#include "ImageFiles.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>
#include <QSaveFile>

namespace korvalin::artwork {

namespace {

// QSaveFile writes to a temporary file and replaces the target on commit, so an error leaves an
// existing file as it was. A failed write makes commit fail too, which is why checking commit
// covers both.
QString WriteBytes(const QByteArray& bytes, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return path + QStringLiteral(": ") + file.errorString();
  file.write(bytes);
  if (!file.commit()) return path + QStringLiteral(": ") + file.errorString();
  return {};
}

// Returns an empty array when encoding fails; both callers test for that.
QByteArray EncodeJpeg(const QImage& image, JpegScan scan, int quality) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(quality);
  writer.setOptimizedWrite(true);
  writer.setProgressiveScanWrite(scan == JpegScan::Progressive);
  // JPEG has no alpha: flatten onto black first (our pictures are opaque anyway).
  if (!writer.write(image.convertToFormat(QImage::Format_RGB32))) return {};
  return bytes;
}

// Compares the low 24 bits alone, so the alpha byte of the given colour has no effect.
QList<QPoint> PixelsOfColour(const QImage& image, QRgb colour) {
  QList<QPoint> hits;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      if ((line[x] & 0xFFFFFFu) == (colour & 0xFFFFFFu)) hits.append(QPoint(x, y));
  }
  return hits;
}

// Index in the colour table of the opaque colour nearest black: masked pixels
// of a palette icon are written in it, as black under the mask shows nothing.
int BlackIndex(const QList<QRgb>& table) {
  int best = 0;
  // Larger than the highest possible sum, 765, so the first opaque entry is always taken; on a tie
  // the lower index stays.
  int bestSum = 1 << 30;
  for (int i = 0; i < table.size(); ++i) {
    if (qAlpha(table[i]) < 128) continue;
    const int sum = qRed(table[i]) + qGreen(table[i]) + qBlue(table[i]);
    if (sum < bestSum) {
      bestSum = sum;
      best = i;
    }
  }
  return best;
}

// One image of an icon file as Windows stores it: a bitmap without its file
// header, the colours bottom-up and then the mask. Empty, with `error` set,
// when the image cannot be stored so.
QByteArray IconBitmap(const QImage& image, IcoDepth depth, QString& error) {
  const int w = image.width();
  const int h = image.height();
  const bool indexed = depth == IcoDepth::Palette16;
  const int bits = indexed ? 4 : 32;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);

  // A palette icon's file palette holds the opaque entries of the colour table.
  QList<QRgb> palette;
  QList<int> fileIndex;
  int black = 0;
  if (indexed) {
    if (image.format() != QImage::Format_Indexed8) {
      error = QStringLiteral("a 16-colour icon needs an indexed image");
      return {};
    }
    const QList<QRgb> table = image.colorTable();
    for (QRgb entry : table) {
      fileIndex.append(qAlpha(entry) >= 128 ? int(palette.size()) : -1);
      if (qAlpha(entry) >= 128) palette.append(entry);
    }
    if (palette.size() > 16) {
      error = QStringLiteral("more than 16 colours");
      return {};
    }
    black = fileIndex[BlackIndex(table)];
    while (palette.size() < 16) palette.append(qRgb(0, 0, 0));
  }

  // Both bitmaps run bottom-up, rows padded to four bytes; a set mask bit hides
  // the pixel, whose colour is then black so that nothing is inverted.
  const int xorStride = ((w * bits + 31) / 32) * 4;
  const int andStride = ((w + 31) / 32) * 4;
  QByteArray xorBits;
  QByteArray andBits;
  for (int y = h - 1; y >= 0; --y) {
    QByteArray row(xorStride, '\0');
    QByteArray mask(andStride, '\0');
    for (int x = 0; x < w; ++x) {
      const QRgb p = argb.pixel(x, y);
      const bool hidden = qAlpha(p) < 128;
      if (hidden) mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
      if (indexed) {
        int i = hidden ? black : fileIndex[image.pixelIndex(x, y)];
        if (i < 0) i = black;
        row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? i << 4 : i));
      } else {
        // The alpha keeps soft edges, where a reader uses it.
        const QRgb c = qAlpha(p) == 0 ? 0 : p;
        row[4 * x] = char(qBlue(c));
        row[4 * x + 1] = char(qGreen(c));
        row[4 * x + 2] = char(qRed(c));
        row[4 * x + 3] = char(qAlpha(c));
      }
    }
    xorBits += row;
    andBits += mask;
  }

  QByteArray dib;
  QDataStream out(&dib, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  // BITMAPINFOHEADER; the height counts both bitmaps.
  out << quint32(40) << qint32(w) << qint32(2 * h) << quint16(1) << quint16(bits) << quint32(0)
      << quint32(xorBits.size() + andBits.size()) << qint32(0) << qint32(0)
      << quint32(indexed ? 16 : 0) << quint32(0);
  for (QRgb c : palette)
    out << quint8(qBlue(c)) << quint8(qGreen(c)) << quint8(qRed(c)) << quint8(0);
  out.writeRawData(xorBits.constData(), int(xorBits.size()));
  out.writeRawData(andBits.constData(), int(andBits.size()));
  return dib;
}

struct IconEntry {
  QSize size;
  int colours;  // 16 for a palette image, 0 for more
  int bits;
  QByteArray data;
};

// The icon directory and its images, in the order given.
QByteArray IconFile(const QList<IconEntry>& entries) {
  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16(0) << quint16(1) << quint16(entries.size());
  quint32 offset = 6 + 16 * quint32(entries.size());
  for (const IconEntry& e : entries) {
    // 0 stands for 256.
    out << quint8(e.size.width() & 0xFF) << quint8(e.size.height() & 0xFF) << quint8(e.colours)
        << quint8(0) << quint16(1) << quint16(e.bits) << quint32(e.data.size()) << offset;
    offset += quint32(e.data.size());
  }
  for (const IconEntry& e : entries) out.writeRawData(e.data.constData(), int(e.data.size()));
  return file;
}

bool IconSize(const QImage& image) {
  return image.width() >= 1 && image.height() >= 1 && image.width() <= 256 && image.height() <= 256;
}

}  // namespace

QString WriteJpeg(const QImage& image, const QString& path, JpegScan scan, int quality) {
  const QByteArray bytes = EncodeJpeg(image, scan, quality);
  if (bytes.isEmpty()) return path + QStringLiteral(": the JPEG encoder failed");
  return WriteBytes(bytes, path);
}

QString WriteJpegWithoutColour(const QImage& source, QRgb key, const QString& path, int quality) {
  // The nudges go into this copy and accumulate from one attempt to the next; source is not
  // altered.
  QImage image = source.convertToFormat(QImage::Format_RGB32);
  constexpr int kAttempts = 12;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    const QByteArray bytes = EncodeJpeg(image, JpegScan::Baseline, quality);
    if (bytes.isEmpty()) return path + QStringLiteral(": the JPEG encoder failed");
    // JPEG is lossy, so the key can appear after decoding though the picture lacked it. The check
    // therefore runs on the decoded form of the very bytes that would be written.
    const QImage decoded = QImage::fromData(bytes, "JPEG");
    if (decoded.isNull()) return path + QStringLiteral(": the JPEG just written does not decode");
    const QList<QPoint> hits = PixelsOfColour(decoded, key);
    if (hits.isEmpty()) return WriteBytes(bytes, path);
    // Lift the neighbourhood of each hit a little; the encoder then lands elsewhere.
    for (const QPoint& hit : hits)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          // Neighbourhoods of adjacent hits overlap, so a pixel may be lifted several times in one
          // attempt. Each lift is capped: (10, 20, 254) becomes (12, 22, 255).
          const QPoint p = hit + QPoint(dx, dy);
          if (!image.rect().contains(p)) continue;
          const QRgb c = image.pixel(p);
          image.setPixel(
              p, qRgb(qMin(255, qRed(c) + 2), qMin(255, qGreen(c) + 2), qMin(255, qBlue(c) + 4)));
        }
  }
  // Reached with nothing written, since a file is produced only by an attempt without hits.
  return path + QStringLiteral(": pixels of the key colour #%1 remain after %2 attempts")
                    .arg(key & 0xFFFFFFu, 6, 16, QLatin1Char('0'))
                    .arg(kAttempts);
}

QString WriteIco(const QImage& image, IcoDepth depth, const QString& path) {
  if (!IconSize(image)) return path + QStringLiteral(": bad icon size");
  QString error;
  const QByteArray dib = IconBitmap(image, depth, error);
  if (dib.isEmpty()) return path + QStringLiteral(": ") + error;
  const bool indexed = depth == IcoDepth::Palette16;
  return WriteBytes(IconFile({{image.size(), indexed ? 16 : 0, indexed ? 4 : 32, dib}}), path);
}

QString WriteIcoSizes(const QList<QImage>& images, const QString& path) {
  QList<IconEntry> entries;
  for (const QImage& image : images) {
    if (!IconSize(image)) return path + QStringLiteral(": bad icon size");
    QByteArray data;
    if (image.width() == 256) {
      QBuffer buffer(&data);
      buffer.open(QIODevice::WriteOnly);
      QImageWriter writer(&buffer, "png");
      if (!writer.write(image.convertToFormat(QImage::Format_ARGB32)))
        return path + QStringLiteral(": ") + writer.errorString();
    } else {
      QString error;
      data = IconBitmap(image, IcoDepth::Argb32, error);
      if (data.isEmpty()) return path + QStringLiteral(": ") + error;
    }
    entries.append({image.size(), 0, 32, data});
  }
  return WriteBytes(IconFile(entries), path);
}

// The image is passed on unconverted, so an alpha channel is kept.
QString WritePng(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  if (!writer.write(image)) return path + QStringLiteral(": ") + writer.errorString();
  return {};
}

QString WriteBmp(const QImage& image, const QString& path) {
  QImageWriter writer(path, "bmp");
  // The conversion settles the file's depth: RGB888 has three bytes per pixel and drops any alpha.
  if (!writer.write(image.convertToFormat(QImage::Format_RGB888)))
    return path + QStringLiteral(": ") + writer.errorString();
  return {};
}

}  // namespace korvalin::artwork

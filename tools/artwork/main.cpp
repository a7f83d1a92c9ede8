// Draws every picture of Korvalin and writes them into the assets directory.
//
//   korvalin-artwork <assets-dir> [--preview <dir>] [--fits]
//
// With --preview it also writes PNG copies there (icons enlarged) for looking
// at; with --fits it lists how much room each text drawn needs and has.
#include "ImageFiles.h"
#include "Lettering.h"
#include "Palette.h"
#include "Pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <functional>

using namespace korvalin::artwork;

namespace {

// The about window shows every pixel of this colour as a hole.
constexpr QRgb kAboutColourKey = 0x41413E;

struct Output {
  QString name;
  std::function<QImage()> draw;
  std::function<QString(const QImage&, const QString&)> write;
};

QString WriteIco32(const QImage& image, const QString& path) {
  return WriteIco(image, IcoDepth::Argb32, path);
}

QString WriteLowerPicture(const QImage& image, const QString& path) {
  return WriteJpeg(image, path, JpegScan::Baseline, 92);
}

QString WriteAboutPicture(const QImage& image, const QString& path) {
  return WriteJpegWithoutColour(image, kAboutColourKey, path, 92);
}

// "name.ext" at scale 1, "name@2x.ext" at scale 2: Qt's names for pictures by
// device pixel ratio.
QString AtScale(const QString& name, int scale) {
  if (scale == 1) return name;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

// The pictures, icons and pointers of both windows, each at 1x and at 2x; the
// pictures with texts in them in each language.
QList<Output> WindowArtwork(int scale) {
  return {
      {AtScale(QStringLiteral("upper.jpg"), scale), [scale] { return UpperPicture(scale); },
       [](const QImage& i, const QString& p) {
         return WriteJpeg(i, p, JpegScan::Progressive, 92);
       }},
      {AtScale(QStringLiteral("lower.jpg"), scale), [scale] { return LowerPicture(scale, Language::Turkish); },
       WriteLowerPicture},
      {AtScale(QStringLiteral("lower-en.jpg"), scale), [scale] { return LowerPicture(scale, Language::English); },
       WriteLowerPicture},
      {AtScale(QStringLiteral("about.jpg"), scale), [scale] { return AboutPicture(scale, Language::Turkish); },
       WriteAboutPicture},
      {AtScale(QStringLiteral("about-en.jpg"), scale), [scale] { return AboutPicture(scale, Language::English); },
       WriteAboutPicture},
      {AtScale(QStringLiteral("korvalin.ico"), scale), [scale] { return Quantised(Emblem(32 * scale), 16); },
       [](const QImage& i, const QString& p) { return WriteIco(i, IcoDepth::Palette16, p); }},
      {AtScale(QStringLiteral("link.ico"), scale), [scale] { return LinkPointer(scale); }, WriteIco32},
      {AtScale(QStringLiteral("close.ico"), scale), [scale] { return ClosePointer(scale); }, WriteIco32},
      {AtScale(QStringLiteral("hand.ico"), scale), [scale] { return HandPointer(scale); }, WriteIco32},
      {AtScale(QStringLiteral("about-16.ico"), scale), [scale] { return MonitorIcon(16 * scale); },
       WriteIco32},
      {AtScale(QStringLiteral("about-32.ico"), scale), [scale] { return MonitorIcon(32 * scale); },
       WriteIco32},
  };
}

// The window's artwork, the setup wizard's pictures (at 1x and 2x) and the
// desktop icons (the Windows program files' icons are kWindowsIcons).
QList<Output> Outputs() {
  QList<Output> outputs = WindowArtwork(1) + WindowArtwork(2);
  for (int scale : {1, 2}) {
    outputs.append({AtScale(QStringLiteral("setup/wizard.bmp"), scale), [scale] { return SetupSidePicture(scale); },
                    WriteBmp});
    outputs.append({AtScale(QStringLiteral("setup/header.bmp"), scale), [scale] { return SetupHeaderPicture(scale); },
                    WriteBmp});
  }
  for (int size : {32, 48, 64, 128, 256})
    outputs.append({QStringLiteral("icons/hicolor/%1x%1/apps/korvalin.png").arg(size),
                    [size] { return Emblem(size); }, WritePng});
  return outputs;
}

// The icons of the Windows program files, each with every size Windows asks
// for.
struct IconSet {
  QString name;
  Program program;
};

const QList<IconSet> kWindowsIcons{
    {QStringLiteral("windows/korvalin.ico"), Program::Window},
    {QStringLiteral("windows/korvalin-sorgu.ico"), Program::CommandLine},
    {QStringLiteral("windows/korvalin-sunucu.ico"), Program::Server},
    {QStringLiteral("windows/korvalin-setup.ico"), Program::Setup},
};

// Icons are enlarged without smoothing, over a checkerboard, so that their
// pixels and their transparency can be judged.
QImage PreviewOf(const QImage& image) {
  if (image.width() > 64) return image;
  const int factor = 256 / image.width();
  QImage shown(image.size() * factor, QImage::Format_RGB32);
  QPainter painter(&shown);
  for (int y = 0; y < shown.height(); y += 16)
    for (int x = 0; x < shown.width(); x += 16)
      painter.fillRect(x, y, 16, 16,
                       ((x + y) / 16) % 2 ? QColor(0xD8, 0xDC, 0xE0) : QColor(0x98, 0xA0, 0xA8));
  painter.drawImage(shown.rect(), image.convertToFormat(QImage::Format_ARGB32));
  return shown;
}

// Every size of an icon at its own pixels, as Explorer shows them, on a light
// and on a dark background.
QImage SheetOf(const QList<QImage>& sizes) {
  constexpr int kGap = 12;
  int width = kGap;
  for (const QImage& image : sizes) width += image.width() + kGap;
  const int row = 256 + 2 * kGap;
  QImage sheet(width, 2 * row, QImage::Format_RGB32);
  QPainter painter(&sheet);
  painter.fillRect(0, 0, width, row, QColor(0xF3, 0xF3, 0xF3));
  painter.fillRect(0, row, width, row, QColor(0x20, 0x20, 0x20));
  for (int band = 0; band < 2; ++band) {
    int x = kGap;
    for (const QImage& image : sizes) {
      painter.drawImage(x, band * row + (row - image.height()) / 2, image);
      x += image.width() + kGap;
    }
  }
  return sheet;
}

// Writes one icon set; with a preview folder also each size enlarged and the
// sheet of all sizes. Returns what went wrong, or an empty string.
QString WriteIconSet(const IconSet& set, const QDir& out, const QString& previewDir) {
  QList<QImage> images;
  for (int size : kProgramIconSizes) images.append(ProgramIcon(set.program, size));
  const QString path = out.filePath(set.name);
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (QString error = WriteIcoSizes(images, path); !error.isEmpty()) return error;
  // Read every size back, as for the single pictures.
  QImageReader reader(path);
  if (reader.imageCount() != images.size())
    return path + QStringLiteral(": reads back with %1 images").arg(reader.imageCount());
  QList<QImage> written;
  for (const QImage& image : images) {
    const QImage read = reader.read();
    if (read.size() != image.size())
      return path + QStringLiteral(": the %1-pixel image does not read back").arg(image.width());
    written.append(read);
    reader.jumpToNextImage();
  }
  if (previewDir.isEmpty()) return {};
  QDir().mkpath(previewDir);
  QString flat = set.name;
  flat.replace(QLatin1Char('/'), QLatin1Char('-'));
  for (const QImage& image : written) {
    const QString name = flat + QStringLiteral("-%1.png").arg(image.width());
    if (QString error = WritePng(PreviewOf(image), QDir(previewDir).filePath(name)); !error.isEmpty())
      return error;
  }
  return WritePng(SheetOf(written), QDir(previewDir).filePath(flat + QStringLiteral("-sheet.png")));
}

}  // namespace

int main(int argc, char** argv) {
  // The tool draws off screen; no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QTextStream err(stderr);

  QStringList args = QGuiApplication::arguments().mid(1);
  QString previewDir;
  const int previewAt = int(args.indexOf(QStringLiteral("--preview")));
  if (previewAt >= 0 && previewAt + 1 < args.size()) {
    previewDir = args.at(previewAt + 1);
    args.remove(previewAt, 2);
  }
  const bool listFits = args.removeAll(QStringLiteral("--fits")) > 0;
  if (args.size() != 1) {
    err << "usage: korvalin-artwork <assets-dir> [--preview <dir>] [--fits]\n";
    return 2;
  }
  const QDir out(args.first());

  int failures = 0;
  for (const Output& output : Outputs()) {
    const QImage image = output.draw();
    const QString path = out.filePath(output.name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error = output.write(image, path);
    // Read every file back: what counts is what a reader makes of it.
    const QImage written = error.isEmpty() ? QImage(path) : QImage();
    if (error.isEmpty() && written.size() != image.size())
      error = path + QStringLiteral(": does not read back at its size");
    if (error.isEmpty() && !previewDir.isEmpty()) {
      QDir().mkpath(previewDir);
      QString flat = output.name;
      flat.replace(QLatin1Char('/'), QLatin1Char('-'));
      error =
          WritePng(PreviewOf(written), QDir(previewDir).filePath(flat + QStringLiteral(".png")));
    }
    if (!error.isEmpty()) {
      err << "korvalin-artwork: " << error << '\n';
      ++failures;
    } else {
      err << "wrote " << path << '\n';
    }
  }
  if (listFits)
    for (const QString& measure : FitMeasures()) err << "fits: " << measure << '\n';
  // Every text drawn must fit its place at both scales.
  for (const QString& problem : FitProblems()) {
    err << "korvalin-artwork: does not fit: " << problem << '\n';
    ++failures;
  }
  for (const IconSet& set : kWindowsIcons) {
    const QString error = WriteIconSet(set, out, previewDir);
    if (!error.isEmpty()) {
      err << "korvalin-artwork: " << error << '\n';
      ++failures;
    } else {
      err << "wrote " << out.filePath(set.name) << '\n';
    }
  }
  return failures == 0 ? 0 : 1;
}

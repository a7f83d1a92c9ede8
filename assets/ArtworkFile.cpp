/*
 * Picks a drawing scale from a screen's pixel ratio and decodes the matching picture from the Qt
 * resources under ":/assets/".
 */
#include "assets/ArtworkFile.h"

#include <QGuiApplication>
#include <QScreen>

namespace korvalin {

int ArtworkScale(qreal devicePixelRatio) {
  return devicePixelRatio > 1.0 ? 2 : 1;
}

int PrimaryScreenArtworkScale() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return ArtworkScale(screen ? screen->devicePixelRatio() : 1.0);
}

QImage ReadArtwork(const QString& name, int scale) {
  const QString path = QStringLiteral(":/assets/") + name;
  if (scale > 1) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    QImage image(QStringLiteral(":/assets/%1@%2x%3").arg(name.left(dot)).arg(scale).arg(name.mid(dot)));
    if (!image.isNull()) {
      image.setDevicePixelRatio(scale);
      return image;
    }
  }
  return QImage(path);
}

}  // namespace korvalin

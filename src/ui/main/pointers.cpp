/*
 * Builds a mouse pointer from an image file, with a standard shape as the fallback.
 */
#include "ui/main/Pointers.h"

#include <QPixmap>

namespace korvalin {

QCursor PointerFromIcon(const QString& path, Qt::CursorShape fallback) {
  const QPixmap image(path);
  if (image.isNull()) return QCursor(fallback);
  // The hot spot is the image's middle: (16, 16) for 32 by 32 pixels.
  return QCursor(image, image.width() / 2, image.height() / 2);
}

}  // namespace korvalin

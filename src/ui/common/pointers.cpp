/*
 * Builds a centred pointer from an image; halves round down, so a 33-pixel icon has its hot spot
 * at 16.
 */
#include "ui/common/Pointers.h"

#include <QPixmap>

namespace korvalin {

QCursor PointerFromIcon(const QImage& image, Qt::CursorShape fallback) {
  if (image.isNull()) return QCursor(fallback);
  return QCursor(QPixmap::fromImage(image), image.width() / 2, image.height() / 2);
}

}  // namespace korvalin

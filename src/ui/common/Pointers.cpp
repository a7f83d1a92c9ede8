#include "ui/common/Pointers.h"

#include <QPixmap>

namespace korvalin {

QCursor PointerFromIcon(const QImage& image, Qt::CursorShape fallback) {
  if (image.isNull()) return QCursor(fallback);
  // The hot spot is given in the pointer's own size, whatever its pixels.
  const QSizeF size = image.deviceIndependentSize();
  return QCursor(QPixmap::fromImage(image), int(size.width() / 2), int(size.height() / 2));
}

}  // namespace korvalin

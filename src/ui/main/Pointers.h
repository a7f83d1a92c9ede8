#pragma once

#include <QCursor>
#include <QString>

namespace korvalin {

// A mouse pointer made from an icon image, with its hot spot at the image's
// centre. When the image cannot be read, `fallback` is used instead.
QCursor PointerFromIcon(const QString& path, Qt::CursorShape fallback);

}  // namespace korvalin

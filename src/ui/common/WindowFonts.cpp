#include "ui/common/WindowFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace korvalin {

namespace {

// The first of `wanted` that is installed, by its exact name. Asking Qt for
// a missing name makes it search the desktop's substitutes and fallbacks for
// every font made, which costs more at start-up than this one look at the list.
QString InstalledFace(std::initializer_list<const char*> wanted) {
  const QStringList installed = QFontDatabase::families();
  for (const char* name : wanted) {
    const QString face = QString::fromLatin1(name);
    if (installed.contains(face, Qt::CaseInsensitive)) return face;
  }
  return QString::fromLatin1(*wanted.begin());  // let the desktop substitute
}

}  // namespace

QFont WindowFont(Face face, int pixelSize, bool bold, bool italic) {
  static const QString arial = InstalledFace({"Arial", "Liberation Sans", "Arimo"});
  static const QString sansSerif =
      InstalledFace({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "Arimo", "Arial"});
  QFont font(face == Face::Arial ? arial : sansSerif);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
  return font;
}

}  // namespace korvalin

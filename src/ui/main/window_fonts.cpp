/*
 * Builds a font from a face, a pixel size and two style flags.
 */
#include "ui/main/WindowFonts.h"

#include <QStringList>

namespace korvalin {

QFont WindowFont(Face face, int pixelSize, bool bold, bool italic) {
  QFont font;
  // Qt tries the families in order, so the later names serve where the first isn't installed; the
  // style hint guides the choice when none is.
  if (face == Face::Arial) {
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
  } else {
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
  }
  font.setStyleHint(QFont::SansSerif);
  // Sized in pixels, not points, so the text doesn't grow with the screen's DPI setting.
  font.setPixelSize(pixelSize);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setItalic(italic);
  return font;
}

}  // namespace korvalin

#pragma once

#include <QRect>

namespace korvalin {

// Both windows are laid out in twips, 15 to a pixel at 96 dpi. Qt scales
// device-independent pixels on denser screens, so converting at 15 keeps the
// windows' proportions everywhere. Rounds to the nearest pixel.
constexpr int TwipsToPixels(int twips) {
  return twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30);
}

// A control's box given in twips (left, top, width, height), in pixels.
constexpr QRect TwipsBox(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

}  // namespace korvalin

#pragma once

#include "ui/common/Twips.h"

#include <QPoint>
#include <QRect>

namespace korvalin {

inline constexpr int kWindowWidth = TwipsToPixels(6480);     // 432, never changed
inline constexpr int kCreatedHeight = TwipsToPixels(9405);   // 627, replaced before the first show
inline constexpr int kCompactHeight = TwipsToPixels(6120);   // 408
inline constexpr int kExpandedHeight = TwipsToPixels(9400);  // 627
inline constexpr int kWindowTop = TwipsToPixels(1000);       // 67 below the screen's top

// Where the window opens on `screen`: centred horizontally as every window
// is (CentredLeft), its top a fixed distance below the screen's top.
QPoint WindowPosition(const QRect& screen, int windowWidth);

}  // namespace korvalin

#pragma once

#include <QImage>

namespace korvalin::artwork {

// The main window's upper picture: the waterfront at dusk, 436 x 291.
QImage UpperPicture();

// The main window's lower picture: the online query band and the advertisement
// panel, 433 x 325.
QImage LowerPicture();

// The about window's artwork, 560 x 405.
QImage AboutPicture();

// The maker's emblem (black disc with a K), drawn from vectors at any size.
QImage Emblem(int size);

// The about window's icon: a computer monitor, 16 or 32 pixels.
QImage MonitorIcon(int size);

// Mouse pointers; each one's hot spot is the middle of its image.
QImage LinkPointer();   // 32 x 32, blue arrow pointing right
QImage ClosePointer();  // 24 x 24, light blue triangle pointing up
QImage HandPointer();   // 32 x 32, pointing hand, fingertip at the middle

}  // namespace korvalin::artwork

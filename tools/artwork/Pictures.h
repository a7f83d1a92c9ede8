#pragma once

#include <QImage>

namespace korvalin::artwork {

// Every picture and pointer is drawn for a device pixel ratio `scale` (1 or 2):
// the same drawing at `scale` times the pixels, for high-density screens.

// The language of the texts drawn into a picture: the program shows the set
// of the language its window speaks.
enum class Language { Turkish, English };

// The main window's upper picture: the waterfront at dusk, 436 x 291.
QImage UpperPicture(int scale);

// The main window's lower picture: the online query band and the advertisement
// panel, 433 x 325.
QImage LowerPicture(int scale, Language language);

// The about window's artwork, 560 x 405.
QImage AboutPicture(int scale, Language language);

// The maker's emblem (black disc with a K), drawn from vectors at any size.
QImage Emblem(int size);

// The emblem as an icon `size` pixels wide: up to 32 pixels drawn for its size
// on whole pixels, larger ones as Emblem(size). Without `leg` the K lacks its
// leg, where a program's badge takes its place.
QImage EmblemIcon(int size, bool leg = true);

// The programs a Windows icon stands for.
enum class Program { Window, CommandLine, Server, Setup };

// The icon of a Windows program file at `size` pixels: the emblem, and for
// all but the window a badge in its lower right corner (a console, a server,
// an arrow into a tray), each size drawn on whole pixels.
QImage ProgramIcon(Program program, int size);

// The sizes Windows asks of a program's icon, small to large.
inline constexpr int kProgramIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

// The about window's icon: a computer monitor, 16, 32 or 64 pixels.
QImage MonitorIcon(int size);

// Mouse pointers; each one's hot spot is the middle of its image. Sizes are
// at scale 1.
QImage LinkPointer(int scale);   // 32 x 32, blue arrow pointing right
QImage ClosePointer(int scale);  // 24 x 24, light blue triangle pointing up
QImage HandPointer(int scale);   // 32 x 32, pointing hand, fingertip at the middle

// The setup wizard's side picture, 164 x 314, and its header picture, 150 x 57.
QImage SetupSidePicture(int scale);
QImage SetupHeaderPicture(int scale);

}  // namespace korvalin::artwork

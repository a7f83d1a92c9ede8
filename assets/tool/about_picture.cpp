/*
 * Makes a 560 x 405 canvas in plain dark blue.
 */
#include "Canvas.h"
#include "Pictures.h"
namespace korvalin::artwork {
QImage AboutPicture() { return NewCanvas(560, 405, Qt::darkBlue); }
}

/*
 * Makes a 436 x 291 canvas in plain dark blue.
 */
#include "Canvas.h"
#include "Pictures.h"
namespace korvalin::artwork {
QImage UpperPicture() { return NewCanvas(436, 291, Qt::darkBlue); }
}

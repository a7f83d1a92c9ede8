/*
 * Makes a 433 x 325 canvas in plain dark blue.
 */
#include "Canvas.h"
#include "Pictures.h"
namespace korvalin::artwork {
QImage LowerPicture() { return NewCanvas(433, 325, Qt::darkBlue); }
}

#pragma once

#include <QtGlobal>

namespace korvalin {

// Bits 0 to 7 of a 16-bit word.
constexpr int LoByte(quint16 word) {
  return word & 0xFF;
}

// Bits 8 to 15 of a 16-bit word.
constexpr int HiByte(quint16 word) {
  return (word >> 8) & 0xFF;
}

}  // namespace korvalin

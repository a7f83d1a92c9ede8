#pragma once

#include <QtGlobal>

namespace korvalin::plate {

// The rules of an Istanbul plate that every reader of plates shares: the
// province code, how many letters a series has, which characters are digits
// and how the club series are divided. ParsePlate is the full reading; the
// byte-level key of AsciiPlateKey follows the same rules.
inline constexpr char16_t kProvince[] = u"34";
inline constexpr qsizetype kProvinceLength = 2;
inline constexpr qsizetype kMaxLetters = 3;  // one to three letters make a series
inline constexpr qsizetype kClubDigits = 4;  // FB and GS are divided for four-digit numbers only

template <typename Char>
constexpr bool IsDigit(Char c) {
  return c >= u'0' && c <= u'9';
}

// FB and GS, with a four-digit number, are allocated by thousand blocks.
template <typename Text>
bool IsClubSeries(const Text& letters, qsizetype digitCount) {
  if (digitCount != kClubDigits || letters.size() != 2) return false;
  return (letters[0] == u'F' && letters[1] == u'B') || (letters[0] == u'G' && letters[1] == u'S');
}

// The block of a club number, closed at the top: 1-1000 is block 0,
// 1001-2000 block 1, ... 9001-9999 block 9. The number 0 belongs to no block
// (returns 0, no character).
constexpr char16_t BlockDigit(int number) {
  return number == 0 ? char16_t{0} : static_cast<char16_t>(u'0' + (number - 1) / 1000);
}

}  // namespace korvalin::plate

#pragma once

#include <QStringView>

#include <cstddef>
#include <string>
#include <string_view>

namespace korvalin {

// Length of the valid UTF-8 sequence at the start of `text` (1 for an ASCII
// byte), or 0 when it does not start with one: no overlong forms, no
// surrogates, nothing past U+10FFFF, no sequence cut short. For writers that
// must put out valid UTF-8 whatever came in.
inline size_t Utf8SequenceLength(std::string_view text) {
  if (text.empty()) return 0;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  size_t length;
  unsigned char low = 0x80, high = 0xBF;  // bounds of the second byte
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  return length;
}

// `text` as UTF-8 in `out` (its old content gone), written straight into a
// string that keeps its room: a lone surrogate becomes "?", as Qt's own
// conversion writes it. Answers are a few words each, and a QByteArray and
// a string of their own for each made half of the time of a new answer.
void EncodeUtf8(QStringView text, std::string& out);

}  // namespace korvalin

/*
 * Converts UTF-16 to UTF-8 in one pass: the string is sized for the worst case, filled through a
 * moving pointer and cut to the bytes written.
 */
#include "lookup/Utf8Sequence.h"

namespace korvalin {

void EncodeUtf8(QStringView text, std::string& out) {
  out.resize(static_cast<size_t>(text.size()) * 3);  // a unit makes at most three bytes, a pair four
  char* to = out.data();
  const auto put = [&to](char32_t byte) { *to++ = static_cast<char>(byte); };
  for (qsizetype i = 0; i < text.size(); ++i) {
    char32_t c = text[i].unicode();
    if (c < 0x80) {
      put(c);
      continue;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      // The ++i consumes the low half, which would otherwise come round again as a lone surrogate.
      c = QChar::surrogateToUcs4(static_cast<char16_t>(c), text[++i].unicode());
    } else if (QChar::isSurrogate(c)) {
      put('?');
      continue;
    }
    if (c < 0x800) {
      // "İ" (U+0130) becomes C4 here and B0 in the last put.
      put(0xC0 | c >> 6);
    } else {
      if (c < 0x10000) {
        put(0xE0 | c >> 12);
      } else {
        put(0xF0 | c >> 18);
        put(0x80 | (c >> 12 & 0x3F));
      }
      put(0x80 | (c >> 6 & 0x3F));
    }
    put(0x80 | (c & 0x3F));
  }
  out.resize(static_cast<size_t>(to - out.data()));
}

}  // namespace korvalin

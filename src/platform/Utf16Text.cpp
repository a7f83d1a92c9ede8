/*
 * Converts UTF-16 to UTF-8 piece by piece. A high surrogate is held until the next unit, even
 * across Append calls, so Finish must follow the last Append or a trailing one is lost. After a
 * Ctrl-Z has ended the text, further units are dropped.
 */
#include "platform/Utf16Text.h"

namespace korvalin {

namespace {

// UTF-8 of `c`; a surrogate gets the three-byte form, which UTF-8 forbids.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

void Utf16Text::Append(std::u16string_view units, std::string& out) {
  for (const char16_t unit : units) {
    if (ended_) return;
    if (controlZEnds_ && unit == u'\x1A' && atLineStart_) {
      Finish(out);
      ended_ = true;
      return;
    }
    // Set after the Ctrl-Z test, which must still see whether the previous unit was a line feed.
    atLineStart_ = unit == u'\n';
    const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
    const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
    if (highSurrogate_ && isLow) {
      // D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as four bytes.
      AppendUtf8(0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00), out);
      highSurrogate_ = 0;
      continue;
    }
    if (highSurrogate_) AppendUtf8(highSurrogate_, out);  // alone: its own (invalid) sequence
    highSurrogate_ = isHigh ? unit : 0;
    if (!isHigh) AppendUtf8(unit, out);
  }
}

void Utf16Text::Finish(std::string& out) {
  if (highSurrogate_) AppendUtf8(highSurrogate_, out);
  highSurrogate_ = 0;
}

}  // namespace korvalin

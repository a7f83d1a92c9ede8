/*
 * Converts a byte stream that arrives in blocks of any size to UTF-8, choosing the encoding by its
 * byte-order mark and taking UTF-8 when there is none. Decode is called for each block in order
 * and Finish once at the end, to release what is still held back. State carried between blocks is
 * the undecided head, half a UTF-16 unit and a high surrogate waiting for its partner. The
 * returned views may point into the decoder's own buffers or into the caller's bytes, so they must
 * be used before the next call or any change to the block.
 */
#include "cli/InputDecoder.h"

namespace korvalin {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// True while head is a proper prefix of mark. An empty head qualifies, and so does EF BB for the
// UTF-8 mark; a complete mark does not, which lets Decide go on.
bool CouldBecome(std::string_view head, std::string_view mark) {
  return head.size() < mark.size() && mark.substr(0, head.size()) == head;
}

}  // namespace

std::string_view InputDecoder::Decode(std::string_view bytes) {
  if (encoding_ == Encoding::Utf8) return bytes;
  if (encoding_ == Encoding::Undecided) return Decide(bytes, false);
  return FromUtf16(bytes);
}

std::string_view InputDecoder::Finish() {
  if (encoding_ == Encoding::Undecided) return Decide({}, true);
  text_.clear();
  if (oddByte_ >= 0) text_.push_back('\xFF');  // half a UTF-16 unit: not text
  if (highSurrogate_) AppendCodePoint(highSurrogate_);
  oddByte_ = -1;
  highSurrogate_ = 0;
  return text_;
}

// Holds the first bytes back until they are, or cannot be, a byte-order mark.
std::string_view InputDecoder::Decide(std::string_view bytes, bool atEnd) {
  head_.append(bytes);
  const std::string_view head = head_;
  if (!atEnd && (CouldBecome(head, kUtf8Mark) || CouldBecome(head, kUtf16LittleEndianMark) ||
                 CouldBecome(head, kUtf16BigEndianMark)))
    return {};
  encoding_ = Encoding::Utf8;
  if (head.starts_with(kUtf8Mark)) return head.substr(kUtf8Mark.size());
  if (head.starts_with(kUtf16LittleEndianMark) || head.starts_with(kUtf16BigEndianMark)) {
    encoding_ = head.starts_with(kUtf16LittleEndianMark) ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
    // Both UTF-16 marks are two bytes long, so one size serves for either.
    const std::string_view rest = head.substr(kUtf16LittleEndianMark.size());
    text_.clear();
    return atEnd ? Finish() : FromUtf16(rest);
  }
  return head;
}

std::string_view InputDecoder::FromUtf16(std::string_view bytes) {
  text_.clear();
  text_.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    const int value = static_cast<unsigned char>(byte);
    // The first byte of a pair is parked in oddByte_, with -1 for none, since 0 is a valid byte. A
    // unit split between two blocks is thus joined on the next call. For 41 00 in little endian,
    // oddByte_ 0x41 is the low half and the unit is U+0041.
    if (oddByte_ < 0) {
      oddByte_ = value;
      continue;
    }
    const int high = encoding_ == Encoding::Utf16LittleEndian ? value : oddByte_;
    const int low = encoding_ == Encoding::Utf16LittleEndian ? oddByte_ : value;
    oddByte_ = -1;
    AppendUnit(static_cast<char16_t>(high << 8 | low));
  }
  return text_;
}

void InputDecoder::AppendUnit(char16_t unit) {
  const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
  const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
  if (highSurrogate_ && isLow) {
    // Each surrogate carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    AppendCodePoint(0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00));
    highSurrogate_ = 0;
    return;
  }
  if (highSurrogate_) AppendCodePoint(highSurrogate_);  // alone: written as its own (invalid) sequence
  // A high surrogate is held, not written, because its partner may come in the next block. Zero
  // can mean "none" since no surrogate is 0.
  highSurrogate_ = isHigh ? unit : 0;
  if (!isHigh) AppendCodePoint(unit);
}

// UTF-8; a lone surrogate gets the three-byte form, which UTF-8 forbids.
void InputDecoder::AppendCodePoint(char32_t c) {
  if (c < 0x80) {
    text_.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    text_.push_back(static_cast<char>(0xC0 | (c >> 6)));
    text_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    // A lone D800 comes out as ED A0 80, so a strict UTF-8 decoder later rejects the line instead
    // of seeing altered text.
    text_.push_back(static_cast<char>(0xE0 | (c >> 12)));
    text_.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    text_.push_back(static_cast<char>(0xF0 | (c >> 18)));
    text_.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    text_.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    text_.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace korvalin

#pragma once

#include <string>
#include <string_view>

namespace korvalin {

// Turns the bytes of the input, piece by piece, into UTF-8 text. The first
// bytes decide: a UTF-8 byte-order mark is dropped; a UTF-16 mark (little or
// big endian, as Windows tools write it) makes the rest UTF-16, which is
// converted. Anything else passes through unchanged, valid or not. A broken
// UTF-16 character (a lone surrogate, a last odd byte) becomes bytes that are
// not valid UTF-8, so the line that holds it is not taken for text.
class InputDecoder {
public:
  // The text of `bytes`, the next piece of the input. Valid until the next call.
  std::string_view Decode(std::string_view bytes);
  // What is still held back at the end of the input.
  std::string_view Finish();

private:
  enum class Encoding { Undecided, Utf8, Utf16LittleEndian, Utf16BigEndian };

  std::string_view Decide(std::string_view bytes, bool atEnd);
  std::string_view FromUtf16(std::string_view bytes);
  void AppendUnit(char16_t unit);
  void AppendCodePoint(char32_t codePoint);

  Encoding encoding_ = Encoding::Undecided;
  std::string head_;  // the first bytes, while they do not yet decide
  std::string text_;  // converted text
  int oddByte_ = -1;  // a UTF-16 unit's first byte, waiting for its second
  char16_t highSurrogate_ = 0;
};

}  // namespace korvalin

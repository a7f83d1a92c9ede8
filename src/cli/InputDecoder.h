#pragma once

#include "platform/Utf16Text.h"

#include <QStringDecoder>

#include <string>
#include <string_view>

namespace korvalin {

// Turns the bytes of the input, piece by piece, into UTF-8 text. The first
// bytes decide (QStringConverter::encodingForData): a UTF-8 byte-order mark
// is dropped; a UTF-16 or UTF-32 mark (as Windows tools write them) makes the
// rest that encoding, which QStringDecoder converts. Anything else passes
// through unchanged, valid or not. A broken UTF-16 character (a lone
// surrogate, a last odd byte) becomes bytes that are not valid UTF-8, so the
// line that holds it is not taken for text.
class InputDecoder {
public:
  // The text of `bytes`, the next piece of the input. Valid until the next call.
  std::string_view Decode(std::string_view bytes);
  // What is still held back at the end of the input.
  std::string_view Finish();

private:
  std::string_view Decide(std::string_view bytes, bool atEnd);
  std::string_view Convert(std::string_view bytes);

  bool decided_ = false;
  QStringDecoder decoder_;  // valid only for input with a UTF-16 or UTF-32 mark
  std::string head_;        // the first bytes, while they do not yet decide
  std::string text_;        // converted text
  size_t converted_ = 0;    // bytes given to the decoder
  size_t unitSize_ = 2;     // bytes of one of its units
  Utf16Text utf8_;          // the decoder's text as UTF-8
};

}  // namespace korvalin

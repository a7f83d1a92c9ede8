#pragma once

#include "lookup/PlateReader.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace korvalin {

// The answer key of a plate read straight from its bytes, for callers that
// answer many plates and remember answers. Two lines with the same key get
// the same answer from LookupPlate (the same outcome, keys, digit count,
// heading, district and province), because the key keeps everything of the
// parsed plate that the lookup reads: the province code, the letters and the
// length of the number (its digits too for the club series). Another
// province's plates share one key per code and shape.
//
// The plate is read by PlateReader, as the full lookup reads it; its
// reading is handed out for callers that write the search themselves. Only
// short, plain-ASCII lines that read simply get a key: no digit among the
// letters, at most three letters for a plate of 34. Every other line has
// none and takes the full lookup.
class AsciiPlateKey {
public:
  static constexpr size_t kMaxLine = 64;
  static constexpr size_t kMaxKey = 16;

  // `dottedI`: the locale upper-cases "i" to "İ", which leaves ASCII; such
  // lines get no key.
  explicit AsciiPlateKey(bool dottedI);

  // Reads `line`; false when it gets no key.
  bool Read(std::string_view line);
  // The key of the line last read with success.
  std::string_view Key() const { return {key_, keySize_}; }
  // That line upper-cased without its blanks: the plate's compact text.
  std::string_view Compact() const { return {text_, compactSize_}; }
  // Whether that line holds a control character or a backslash.
  bool HasControl() const { return hasControl_; }
  // Whether that line holds a double quote.
  bool HasQuote() const { return hasQuote_; }
  // The reading of that line's plate: its search keys, club block and digit count.
  const PlateReader<char>& Reading() const { return reader_; }

private:
  // Per byte: the upper-cased byte and the flags below. kKeep, set for
  // every byte but a blank, is the top bit: the count of kept bytes adds it
  // with one shift.
  enum : std::uint32_t { kReject = 0x200, kControl = 0x400, kQuote = 0x800, kKeep = 0x80000000 };
  std::array<std::uint32_t, 256> byteClass_;
  char text_[kMaxLine] = {};
  char key_[kMaxKey] = {};
  size_t keySize_ = 0;
  size_t compactSize_ = 0;
  bool hasControl_ = false;
  bool hasQuote_ = false;
  PlateReader<char> reader_;
};

}  // namespace korvalin

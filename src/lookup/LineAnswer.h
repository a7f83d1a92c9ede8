#pragma once

#include "lookup/LookupPlate.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace korvalin {

// The slots of Finding::written, one for each encoder that keeps there what
// it wrote of a finding.
enum FindingSlot : size_t { kTsvSlot, kJsonSlot, kHumanSlot, kFindingSlots };

// What the table made of a plate: the outcome and the texts a freshly opened
// window shows, in UTF-8. Lines with the same answer share one Finding (a
// batch holds thousands of series but some dozens of findings), which the
// LineLookup that made it keeps for as long as it lives.
struct Finding {
  PlateOutcome outcome = PlateOutcome::Empty;
  std::optional<std::string> office;    // the matched row's office for the number's length, when it has one
  std::string heading;                  // "İSTANBUL"; empty when there is no office
  std::optional<std::string> district;  // "KADIKÖY" or "Verilmedi"; nothing: a window keeps what it showed
  int provinceCode = 0;                 // 1-81 when the text begins with a province code, otherwise 0
  std::string province;                 // that province's name ("İSTANBUL", "ANKARA"), or empty

  // What each encoder wrote of this finding, for it to copy the next time
  // (slot by FindingSlot, empty until that encoder first writes it). Filled
  // by the one caller that uses the lookup, so it needs no lock.
  mutable std::array<std::string, kFindingSlots> written;
};

// The search keys of a line's plate, in the order they were tried. Key i is
// "34", the first letterBytes[i] bytes of the letter group, and then the
// club block (key 0) or i question marks.
struct LineKeys {
  static constexpr size_t kMaxKeyBytes = 2 + 3 * 4 + 2;  // "34", three letters of up to four bytes, two more

  std::string_view letters;  // the letter group, UTF-8
  std::array<std::uint8_t, 3> letterBytes{};
  char block = 0;  // the block digit '0'-'9' of a club series (FB, GS), 0 for none
  int tried = 0;   // how many keys were tried: 0, 1, 2 or 3
  bool matched = false;  // the last key tried was found in the table

  // Writes key i (at most kMaxKeyBytes bytes) at `at`; returns the end.
  char* Write(int i, char* at) const {
    *at++ = '3';
    *at++ = '4';
    for (size_t n = 0; n < letterBytes[static_cast<size_t>(i)]; ++n) *at++ = letters[n];
    if (i == 0) {
      if (block) *at++ = block;
    } else {
      *at++ = '?';
      if (i == 2) *at++ = '?';
    }
    return at;
  }
  std::string Key(int i) const {
    char text[kMaxKeyBytes];
    return std::string(text, Write(i, text));
  }
};

// The answer to one line, as a value: the line as it came, the plate read
// from it, and what the table says. Its views point into the line and into
// the LineLookup that answered (valid until that lookup's next answer); its
// finding lives as long as the lookup.
struct LineAnswer {
  std::string_view input;       // the line's bytes, as they came (UTF-8 or not)
  bool inputTruncated = false;  // `input` is only the first part of a longer line
  // Every byte of the input is printable ASCII and none a double quote or a
  // backslash: no format escapes anything of the input, its compact text or
  // its keys.
  bool plainText = false;
  std::string_view compact;  // the plate read: its text in the plate's capitals, without blanks (UTF-8)
  LineKeys keys;
  int digits = 0;            // how many digits end the plate's number
  const Finding* finding = nullptr;  // never null in an answer of a lookup

  PlateOutcome outcome() const { return finding->outcome; }
};

}  // namespace korvalin

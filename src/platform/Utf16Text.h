#pragma once

#include <string>
#include <string_view>

namespace korvalin {

// UTF-16 text that arrives in pieces (a decoder's output, a console's
// reads), turned into UTF-8 bytes. A character split between two pieces is
// held until it is whole; a lone surrogate becomes bytes that are not UTF-8,
// so the line that holds it is not taken for text. With `controlZEnds`,
// Ctrl-Z (U+001A) at the start of a line ends the text there, as a Windows
// console's user ends the input (like Ctrl-D at a Unix terminal).
class Utf16Text {
public:
  explicit Utf16Text(bool controlZEnds = false) : controlZEnds_(controlZEnds) {}

  // Appends the UTF-8 of `units` to `out`, up to the end of the text.
  void Append(std::u16string_view units, std::string& out);
  // Whether a Ctrl-Z at the start of a line ended the text.
  bool Ended() const { return ended_; }
  // Appends what is still held at the end of the text.
  void Finish(std::string& out);

private:
  bool controlZEnds_;
  char16_t highSurrogate_ = 0;
  bool atLineStart_ = true;
  bool ended_ = false;
};

}  // namespace korvalin

#pragma once

#include "cli/InputDecoder.h"
#include "cli/InputSource.h"
#include "common/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvalin {

// Cuts text that arrives in pieces into lines; a line may end in LF or CR
// LF, and the last one needs no end.
class LineSplitter {
public:
  // Calls `line` for every line that `text` completes.
  template <typename Line>
  void Split(std::string_view text, Line& line) {
    for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
      std::string_view whole = text.substr(0, end);
      if (!pending_.empty()) {
        pending_.append(whole);
        whole = pending_;
      }
      line(WithoutCarriageReturn(whole));
      pending_.clear();
    }
    pending_.append(text);
  }

  // The last line, when the text did not end with a line end.
  template <typename Line>
  void Finish(Line& line) {
    if (!pending_.empty()) line(WithoutCarriageReturn(pending_));
    pending_.clear();
  }

private:
  static std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  std::string pending_;  // a line begun in an earlier piece
};

// Calls `line` for every line of `in` as soon as the line has arrived whole.
// Reads what is there, up to a large block at a time, as text (InputDecoder).
// `beforeWait` runs whenever the next read would have to wait for input (a
// person typing, a program that waits for its answer): the moment to hand
// out what has been answered.
//
// On a read error the lines read whole before it have been passed on; the
// error is returned.
template <typename Line, typename BeforeWait>
Result<void, InputError> ReadLines(InputSource& in, Line&& line, BeforeWait&& beforeWait) {
  std::vector<char> block(1 << 16);
  InputDecoder decoder;
  LineSplitter lines;
  for (;;) {
    if (in.WouldWait()) beforeWait();
    const Result<size_t, InputError> got = in.Read(block.data(), block.size());
    if (!got) return got.error();
    if (*got == 0) break;
    lines.Split(decoder.Decode(std::string_view(block.data(), *got)), line);
  }
  lines.Split(decoder.Finish(), line);
  lines.Finish(line);
  return {};
}

}  // namespace korvalin

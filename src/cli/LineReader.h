#pragma once

#include "cli/InputDecoder.h"
#include "platform/InputSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvalin {

// One line of the input. A line up to kMaxHeld bytes is held whole. Of a
// longer one only its first kMaxHeld bytes are kept (`text`, `cut` set),
// and beside them the line without its blanks, as far as it fits in
// kMaxCompact bytes (`compact`; `compactFits` false when it did not): blanks
// never change what a plate says, so a long line of blanks around a plate
// is still read, and memory stays bounded whatever a line's length.
struct InputLine {
  static constexpr size_t kMaxHeld = size_t{1} << 16;
  static constexpr size_t kMaxCompact = 256;  // far longer than any plate

  std::string_view text;
  bool cut = false;
  std::string_view compact;  // only for a cut line
  bool compactFits = true;
};

// Cuts text that arrives in pieces into lines; a line may end in LF or CR
// LF, and the last one needs no end.
class LineSplitter {
public:
  // Calls `line` for every line that `text` completes.
  template <typename Line>
  void Split(std::string_view text, Line& line) {
    for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
      const std::string_view rest = text.substr(0, end);
      if (pending_.empty() && !cut_) {
        line(InputLine{WithoutCarriageReturn(rest)});
        continue;
      }
      Hold(rest);
      Finish(line);
    }
    Hold(text);
  }

  // The last line, when the text did not end with a line end.
  template <typename Line>
  void Finish(Line& line) {
    if (pending_.empty() && !cut_) return;
    if (!cut_) {
      line(InputLine{WithoutCarriageReturn(pending_)});
    } else {
      if (!compact_.empty() && compact_.back() == '\r') compact_.pop_back();
      line(InputLine{pending_, true, compact_, compactFits_});
    }
    pending_.clear();
    compact_.clear();
    cut_ = false;
    compactFits_ = true;
  }

private:
  static std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }

  // Keeps a piece of the current line, within the bounds.
  void Hold(std::string_view piece) {
    if (!cut_ && pending_.size() + piece.size() <= InputLine::kMaxHeld) {
      pending_.append(piece);
      return;
    }
    if (!cut_) {
      cut_ = true;
      Compact(pending_);
    }
    Compact(piece);
    if (pending_.size() < InputLine::kMaxHeld) pending_.append(piece.substr(0, InputLine::kMaxHeld - pending_.size()));
  }

  void Compact(std::string_view piece) {
    for (const char c : piece) {
      if (c == ' ' || !compactFits_) continue;
      if (compact_.size() == InputLine::kMaxCompact) {
        compactFits_ = false;
        continue;
      }
      compact_.push_back(c);
    }
  }

  std::string pending_;  // a line begun in an earlier piece (its head, when cut)
  std::string compact_;  // a cut line without its blanks
  bool cut_ = false;
  bool compactFits_ = true;
};

// Calls `line` for every line of `in` as soon as the line has arrived whole.
// Reads what is there, up to a large block at a time, as text (InputDecoder).
// `beforeWait` runs whenever the next read would have to wait for input (a
// person typing, a program that waits for its answer): the moment to hand
// out what has been answered. `stop` is asked after every block: when it
// says so, reading ends there and the lines of that block not yet passed on
// are dropped.
//
// On a read error the lines read whole before it have been passed on; the
// error is returned.
template <typename Line, typename BeforeWait, typename Stop>
Result<void, InputError> ReadLines(InputSource& in, Line&& line, BeforeWait&& beforeWait, Stop&& stop) {
  std::vector<char> block(1 << 16);
  InputDecoder decoder;
  LineSplitter lines;
  for (;;) {
    if (stop()) return {};
    if (in.WouldWait()) beforeWait();
    const Result<size_t, InputError> got = in.Read(block.data(), block.size());
    if (!got) return got.error();
    if (*got == 0) break;
    if (stop()) return {};
    lines.Split(decoder.Decode(std::string_view(block.data(), *got)), line);
  }
  if (stop()) return {};
  lines.Split(decoder.Finish(), line);
  lines.Finish(line);
  return {};
}

}  // namespace korvalin

#pragma once

#include <string>
#include <string_view>

namespace korvalin {

// Lines of text: a line ends in LF or CR LF, and the last one needs no end.
// The command line cuts its input into lines with LineSplitter as the input
// arrives; a text held whole in memory (a request's body) is cut with
// ForEachLine. Both read the same lines.

// `line` without the CR of a CR LF end (the LF already taken off).
inline std::string_view WithoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Calls `line(std::string_view)` for every line of `text`, each a view into
// it, whatever its length. A final line end opens no further line; an empty
// text has no lines, and a CR at the very end of the text is the last
// line's end, as LineSplitter reads it.
template <typename Line>
void ForEachLine(std::string_view text, Line&& line) {
  for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
    line(WithoutLineEnd(text.substr(0, end)));
  if (!text.empty()) line(WithoutLineEnd(text));
}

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
// LF, and the last one needs no end. The CR of a line's end is no part of
// the line, wherever the pieces split it: a line of kMaxHeld bytes is held
// whole whether it ends in LF or CR LF.
class LineSplitter {
public:
  // Calls `line` for every line that `text` completes.
  template <typename Line>
  void Split(std::string_view text, Line& line) {
    for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
      const std::string_view rest = text.substr(0, end);
      if (pending_.empty() && !cut_ && !carriageReturn_) {
        const std::string_view whole = WithoutLineEnd(rest);
        if (whole.size() <= InputLine::kMaxHeld) {
          line(InputLine{whole});
          continue;
        }
      }
      Hold(rest);
      End(line);
    }
    Hold(text);
  }

  // The last line, when the text did not end with a line end. A CR at its
  // very end is dropped as well.
  template <typename Line>
  void Finish(Line& line) {
    if (!pending_.empty() || cut_ || carriageReturn_) End(line);
  }

private:
  // Hands on the line held; a CR that waited is its end's.
  template <typename Line>
  void End(Line& line) {
    line(cut_ ? InputLine{pending_, true, compact_, compactFits_} : InputLine{pending_});
    pending_.clear();
    compact_.clear();
    cut_ = false;
    compactFits_ = true;
    carriageReturn_ = false;
  }

  // Keeps a piece of the current line. A CR at the piece's end waits for
  // what follows: before LF it ends the line, before anything else it is
  // part of it.
  void Hold(std::string_view piece) {
    if (piece.empty()) return;
    if (carriageReturn_) {
      carriageReturn_ = false;
      Keep("\r");
    }
    if (piece.back() == '\r') {
      carriageReturn_ = true;
      piece.remove_suffix(1);
    }
    Keep(piece);
  }

  // Adds to the current line, within the bounds.
  void Keep(std::string_view piece) {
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
  bool carriageReturn_ = false;  // the line so far ends in a CR, not yet kept
};

}  // namespace korvalin

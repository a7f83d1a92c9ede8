/*
 * Feeds an input source through the decoder and calls back once for each line, without its LF or
 * CR LF. Blocks need not end at line ends: the unfinished tail waits in `pending` until a later
 * block completes it. Empty lines are passed on too.
 */
#include "cli/LineReader.h"

#include "cli/InputDecoder.h"
#include "cli/InputSource.h"

#include <string>
#include <vector>

namespace korvalin {

namespace {

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Passes on every line that `text` completes; keeps the unfinished rest in `pending`.
void SplitLines(std::string_view text, std::string& pending, const std::function<void(std::string_view)>& line) {
  for (size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1)) {
    std::string_view whole = text.substr(0, end);
    if (!pending.empty()) {
      pending.append(whole);
      // The view may point into pending, so it holds only during the callback; pending is cleared
      // right after it.
      whole = pending;
    }
    line(WithoutCarriageReturn(whole));
    pending.clear();
  }
  pending.append(text);
}

}  // namespace

Result<void> ReadLines(InputSource& in, const std::function<void(std::string_view)>& line,
                       const std::function<void()>& beforeWait) {
  std::vector<char> block(1 << 16);
  std::string pending;
  InputDecoder decoder;
  for (;;) {
    // Must come before Read, which may block: the caller can hand out finished answers first.
    if (in.WouldWait()) beforeWait();
    const Result<size_t> got = in.Read(block.data(), block.size());
    if (!got) return got.error();
    if (*got == 0) break;
    SplitLines(decoder.Decode(std::string_view(block.data(), *got)), pending, line);
  }
  SplitLines(decoder.Finish(), pending, line);
  // A last line without a newline still counts. After a final newline pending is empty, and no
  // extra line is reported.
  if (!pending.empty()) line(WithoutCarriageReturn(pending));
  return {};
}

}  // namespace korvalin

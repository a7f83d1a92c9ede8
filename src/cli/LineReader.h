#pragma once

#include "cli/InputDecoder.h"
#include "common/Lines.h"
#include "platform/InputSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace korvalin {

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

#pragma once

#include "common/Result.h"

#include <functional>
#include <string_view>

namespace korvalin {

class InputSource;

// Calls `line` for every line of `in` as soon as the line has arrived whole;
// a line may end in LF or CR LF, and the last one needs no end. Reads what
// is there, up to a large block at a time. `beforeWait` runs whenever the
// next read would have to wait for input (a person typing, a program that
// waits for its answer): the moment to hand out what has been answered.
//
// On a read error the lines read whole before it have been passed on; the
// error is returned.
Result<void> ReadLines(InputSource& in, const std::function<void(std::string_view)>& line,
                       const std::function<void()>& beforeWait);

}  // namespace korvalin

#pragma once

#include "platform/InputSource.h"

#include <memory>

namespace korvalin {

// The program's standard input, as a person or another program gives it.
// Ask for it before the program opens any file: a closed descriptor's
// number could since have been given to that file.
//
// Unix: the descriptor's bytes; a terminal hands out a line at a time, a
// pipe what has arrived, a descriptor in non-blocking mode is waited on. A
// request to stop (StopRequests.h) ends a wait as the end of the input.
// Windows: a console is read as the characters typed (ReadConsoleW), handed
// out as UTF-8 whatever the console's code page, and Ctrl-Z at the start of
// a line ends the input there; anything else is read as bytes (ReadFile).
std::unique_ptr<InputSource> OpenStandardInput();

}  // namespace korvalin

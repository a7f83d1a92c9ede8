#pragma once

#include "common/ByteSink.h"

#include <string>
#include <vector>

namespace korvalin {

// What a command-line program needs of its process for its text.
// The arguments after the program name, as UTF-8 text.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Whether the process was started with a standard output to write to (a
// shell's ">&-" closes it). Ask before the program opens any file, which
// could otherwise take the closed descriptor's place.
bool StandardOutputOpen();

// Standard output and standard error, written unbuffered and unchanged (no
// newline translation); UTF-8 written to a console window shows as text.
ByteSink& StandardOutput();
ByteSink& StandardError();

// Lets the C++ standard streams (std::cin, std::cout) carry bytes unchanged,
// for a protocol spoken one line at a time on them: on Windows no CR added
// before LF nor taken away, and no end of input at a Ctrl-Z byte (the C
// runtime's text mode); Unix streams carry bytes as they are already. Call
// before either stream is used.
void CarryStandardStreamsAsBytes();

}  // namespace korvalin

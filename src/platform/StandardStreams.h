#pragma once

#include <string>
#include <vector>

namespace korvalin {

// What a command-line program needs of its process beyond the C++ streams.
// The arguments after the program name, as UTF-8 text.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Whether the process was started with a standard output to write to (a
// shell's ">&-" closes it). Ask before the program opens any file, which
// could otherwise take the closed descriptor's place.
bool StandardOutputOpen();

// Makes std::cin, std::cout and std::cerr carry bytes unchanged (no newline
// translation), and lets UTF-8 written to std::cout or std::cerr show as text
// when that stream is a console window. Call once, before any I/O.
void PrepareStandardStreams();

}  // namespace korvalin

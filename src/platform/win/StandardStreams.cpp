#include "platform/StandardStreams.h"

#include "platform/win/ConsoleBuffer.h"

#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>

namespace korvalin {
namespace {

std::string Utf8(const wchar_t* text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return {};
  std::string utf8(static_cast<std::size_t>(bytes - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

bool IsConsole(DWORD stream) {
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(stream), &mode) != 0;
}

void ShowOnConsole(std::ostream& stream, DWORD which) {
  if (!IsConsole(which)) return;
  // Never freed: the stream writes through it until the process has ended.
  stream.rdbuf(new ConsoleBuffer(GetStdHandle(which)));
}

}  // namespace

// The narrow argv holds the arguments in the ANSI code page, which loses
// every letter outside it: they are read again from the UTF-16 command line.
std::vector<std::string> CommandLineArguments(int /*argc*/, char** /*argv*/) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return {};
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

bool StandardOutputOpen() {
  const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  return output != nullptr && output != INVALID_HANDLE_VALUE;
}

void PrepareStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  ShowOnConsole(std::cout, STD_OUTPUT_HANDLE);
  ShowOnConsole(std::cerr, STD_ERROR_HANDLE);
}

}  // namespace korvalin

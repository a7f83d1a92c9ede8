#include "platform/StandardStreams.h"

#include "platform/win/ConsoleSink.h"

#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <memory>

namespace korvalin {
namespace {

std::string Utf8(const wchar_t* text) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (bytes <= 1) return {};
  std::string utf8(static_cast<std::size_t>(bytes - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), bytes, nullptr, nullptr);
  return utf8;
}

// Writes to a C runtime descriptor in binary mode (no newline translation);
// the runtime turns a failure into errno.
class DescriptorSink final : public ByteSink {
public:
  explicit DescriptorSink(int descriptor) : descriptor_(descriptor) { _setmode(descriptor, _O_BINARY); }

  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const unsigned piece = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
      const int written = _write(descriptor_, bytes.data(), piece);
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }

private:
  int descriptor_;
};

// A console shows the text as characters; anything else takes the bytes.
std::unique_ptr<ByteSink> SinkFor(DWORD stream, FILE* file) {
  const HANDLE handle = GetStdHandle(stream);
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) return std::make_unique<ConsoleSink>(handle);
  return std::make_unique<DescriptorSink>(_fileno(file));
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

ByteSink& StandardOutput() {
  static const std::unique_ptr<ByteSink> output = SinkFor(STD_OUTPUT_HANDLE, stdout);
  return *output;
}

ByteSink& StandardError() {
  static const std::unique_ptr<ByteSink> error = SinkFor(STD_ERROR_HANDLE, stderr);
  return *error;
}

// The C++ streams read and write through the C runtime's descriptors 0 and 1.
void CarryStandardStreamsAsBytes() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

}  // namespace korvalin

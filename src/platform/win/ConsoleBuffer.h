#pragma once

#include <streambuf>
#include <string>

namespace korvalin {

// A stream buffer that shows UTF-8 text in a Windows console: the console
// takes UTF-16 (WriteConsoleW), whatever its code page. A character split
// across two writes is held until it is whole.
class ConsoleBuffer final : public std::streambuf {
public:
  explicit ConsoleBuffer(void* console) : console_(console) {}
  ~ConsoleBuffer() override;

protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

private:
  bool WriteWhole();

  void* console_;
  std::string pending_;
};

}  // namespace korvalin

#pragma once

#include "common/ByteSink.h"

#include <string>

namespace korvalin {

// Shows UTF-8 text in a Windows console: the console takes UTF-16
// (WriteConsoleW), whatever its code page. A character split across two
// writes is held until it is whole.
class ConsoleSink final : public ByteSink {
public:
  explicit ConsoleSink(void* console) : console_(console) {}

  bool Write(std::string_view bytes) override;

private:
  void* console_;
  std::string pending_;
};

}  // namespace korvalin

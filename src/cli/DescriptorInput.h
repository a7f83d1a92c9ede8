#pragma once

#include "cli/InputSource.h"

namespace korvalin {

// Reads a file descriptor with read(2): a terminal hands out a line at a
// time, a pipe what has arrived. A descriptor in non-blocking mode is waited
// on with poll(2), never taken for the end of the input. (Elsewhere than on
// Unix the C library's _read in binary mode, and every read may wait.)
class DescriptorInput final : public InputSource {
public:
  // `open`: whether the descriptor was open when the program started (a
  // closed one may since have been reused by a file the program opened).
  DescriptorInput(int descriptor, bool open);

  Result<size_t, InputError> Read(char* buffer, size_t size) override;
  bool WouldWait() override;

  // Whether `descriptor` is open. Asked before the program opens any file.
  static bool IsOpen(int descriptor);

private:
  int descriptor_;
  bool open_;
};

}  // namespace korvalin

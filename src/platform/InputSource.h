#pragma once

#include "common/Result.h"

#include <cstddef>

namespace korvalin {

// Why reading the input failed.
enum class InputError {
  Closed,        // there is no input: the descriptor or handle was closed
  Directory,     // the input is a directory
  NoPermission,  // the system refused to read it
  DeviceFailed,  // the device reported an error
  Other,         // anything else; the message names the system's code
};

// Bytes the program reads: standard input in the program, scripted bytes in
// tests.
class InputSource {
public:
  virtual ~InputSource() = default;

  // Reads at most `size` bytes into `buffer`, waiting until at least one has
  // arrived. 0 means the input has ended (or a request to stop ended the
  // wait). A failure carries its InputError and a Turkish message naming
  // the cause.
  virtual Result<size_t, InputError> Read(char* buffer, size_t size) = 0;

  // Whether a Read now would have to wait for more input to arrive.
  virtual bool WouldWait() = 0;
};

}  // namespace korvalin

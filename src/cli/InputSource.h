#pragma once

#include "common/Result.h"

#include <cstddef>

namespace korvalin {

// Where the command line reads its plates from: standard input in the
// program, scripted bytes in tests.
// A failed read: the system's error number (errno).
enum class InputError : int {};

class InputSource {
public:
  virtual ~InputSource() = default;

  // Reads at most `size` bytes into `buffer`, waiting until at least one has
  // arrived. 0 means the input has ended. An error carries the system's error
  // number as its code and a Turkish message naming the cause.
  virtual Result<size_t, InputError> Read(char* buffer, size_t size) = 0;

  // Whether a Read now would have to wait for more input to arrive.
  virtual bool WouldWait() = 0;
};

}  // namespace korvalin

#include "platform/OpenFiles.h"

namespace korvalin {

// Windows sets no per-process count of sockets; memory bounds them.
std::size_t RaiseOpenFileLimit() {
  return static_cast<std::size_t>(1) << 20;
}

}  // namespace korvalin

/*
 * Ends the process at once with status 0, skipping atexit handlers and static destructors.
 */
#include "platform/Terminator.h"

#include <cstdlib>

namespace korvalin {

void ProcessTerminator::Terminate() {
  std::_Exit(0);
}

}  // namespace korvalin

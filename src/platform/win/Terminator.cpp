#include "platform/Terminator.h"

#include <windows.h>

namespace korvalin {

// Ends the process where it stands: no destructors, no atexit handlers, no
// DLL detach notifications, no window messages.
void ProcessTerminator::Terminate() {
  TerminateProcess(GetCurrentProcess(), 0);
}

}  // namespace korvalin

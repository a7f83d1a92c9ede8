#include "platform/StopRequests.h"

#include <windows.h>

#include <atomic>

namespace korvalin {

namespace {

std::atomic<int> requested{0};

// Runs on a thread of its own that the system starts for the event.
BOOL WINAPI Record(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT: requested = 130; return TRUE;
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT: requested = 143; return TRUE;
    default: return FALSE;
  }
}

}  // namespace

void WatchStopRequests() {
  SetConsoleCtrlHandler(Record, TRUE);
}

int StopRequested() {
  return requested;
}

}  // namespace korvalin

#include "platform/StopRequests.h"

#include "platform/win/ServiceStopRequests.h"

#include <windows.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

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

namespace {

std::function<void(int)> stopCall;
std::atomic<int> stopCount{0};
std::mutex stoppedMutex;
std::condition_variable stoppedSignal;
bool stopped = false;

// Ctrl+C and Ctrl+Break ask the program to stop and return at once. For a
// console that closes, a log-off or a shut-down, the system ends the
// process as soon as the handler returns: it waits here until the program
// has stopped in order (the system gives it a few seconds).
BOOL WINAPI AskToStop(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      stopCall(++stopCount);
      return TRUE;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: {
      stopCall(++stopCount);
      std::unique_lock lock(stoppedMutex);
      stoppedSignal.wait(lock, [] { return stopped; });
      return TRUE;
    }
    default: return FALSE;
  }
}

}  // namespace

// A service has no console; the console events it is still sent (any
// user's log-off among them) are not requests to stop it: its requests come
// from the service control manager (PassStopRequest).
void CallOnStopRequests(std::function<void(int count)> onRequest) {
  stopCall = std::move(onRequest);
  if (!win::RunningAsService()) SetConsoleCtrlHandler(AskToStop, TRUE);
}

// The manager calls only once the service has said it is running, which it
// says after CallOnStopRequests.
void win::PassStopRequest() {
  if (stopCall) stopCall(++stopCount);
}

void StoppedInOrder() {
  {
    std::lock_guard lock(stoppedMutex);
    stopped = true;
  }
  stoppedSignal.notify_all();
}

}  // namespace korvalin

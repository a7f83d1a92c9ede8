#include "platform/StopRequests.h"

#include <csignal>

namespace korvalin {

namespace {

volatile std::sig_atomic_t requested = 0;

void Record(int signal) {
  requested = signal;
}

}  // namespace

// Without SA_RESTART: a read that waits for input returns (EINTR), so the
// program sees the request at once.
void WatchStopRequests() {
  struct sigaction action = {};
  action.sa_handler = Record;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int StopRequested() {
  return requested ? 128 + requested : 0;
}

}  // namespace korvalin

#include "platform/StopRequests.h"

#include <pthread.h>

#include <csignal>
#include <thread>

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

// The signals are blocked here, and so in every thread started later, and
// taken by one thread that waits for them: no handler runs in the middle of
// the program's work, and no descriptor is needed for it.
void CallOnStopRequests(std::function<void(int count)> onRequest) {
  std::signal(SIGHUP, SIG_IGN);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread([signals, onRequest = std::move(onRequest)] {
    for (int count = 1;; ++count) {
      int signal = 0;
      if (sigwait(&signals, &signal) != 0) return;
      onRequest(count);
    }
  }).detach();
}

void StoppedInOrder() {}

}  // namespace korvalin

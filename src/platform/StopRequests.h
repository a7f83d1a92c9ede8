#pragma once

#include <functional>

namespace korvalin {

// Lets a request to stop end the program in order instead of at once: after
// WatchStopRequests, an interrupt (Ctrl-C) or a termination request (SIGTERM
// on Unix; Ctrl-Break or closing the console on Windows) is only recorded,
// and a wait for input ends. The program asks StopRequested between its
// steps, finishes what it has begun and exits with the status it gives.
void WatchStopRequests();

// 0 while nobody asked to stop; otherwise the exit status that the request
// calls for: 130 for an interrupt, 143 for a termination.
int StopRequested();

// For a program that serves until it is asked to stop: from now on each
// request to stop (those above) calls `onRequest`, on a thread of its own,
// with how many have come so far, so that a second one can mean "now". A
// hang-up (SIGHUP: a closed terminal, or `systemctl reload`) is ignored. On
// Unix the signals are taken from every thread the caller starts after
// this, so call it before starting any.
void CallOnStopRequests(std::function<void(int count)> onRequest);

// The program has stopped in order and is about to end: on Windows, a
// closing console waits for this (within the time the system gives it)
// before the process is ended.
void StoppedInOrder();

}  // namespace korvalin

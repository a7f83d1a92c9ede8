#pragma once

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

}  // namespace korvalin

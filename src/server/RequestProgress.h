#pragma once

namespace korvalin {

// How far the request being served on this thread got, as its connection
// saw it; lets an error answer say why the library gave up on a request.
struct RequestProgress {
  bool headComplete = false;   // request line and headers were read
  bool headTooLarge = false;   // the head ran past its byte budget
  bool timedOut = false;       // the client did not send in time
  bool closeAfter = false;     // the answer leaves unread bytes: close the connection after it
};

// The request served on this thread, or null outside a connection.
RequestProgress* CurrentRequestProgress();
void SetCurrentRequestProgress(RequestProgress* progress);

}  // namespace korvalin

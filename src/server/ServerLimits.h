#pragma once

#include "i18n/Language.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace korvalin {

// Everything one client, or all of them together, may ask of the HTTP
// server: sizes, counts, times and connections. The engine enforces each of
// them for every framing (a length, chunks, none) and every media type, and
// each answer that refuses a request names the limit it hit (the messages
// below). As tight as nginx's defaults or tighter.
struct ServerLimits {
  std::size_t maxTargetBytes = 8 * 1024;   // the request line's target (414)
  std::size_t maxHeaderBytes = 16 * 1024;  // the header lines together (431);
                                           // also a chunk's size line (400)
  std::size_t maxHeaderCount = 64;         // (431)
  std::size_t maxBodyBytes = 1024 * 1024;  // after chunks are joined (413)
  std::size_t maxBatchLines = 10000;       // plates in one batch (413)

  // A connection's first request must begin within headTimeout, a later one
  // within keepAliveTimeout of the answer before it (or the connection is
  // closed without a word). Once begun, a request's head must arrive whole
  // within headTimeout, its body within bodyTimeout after the head (408).
  std::chrono::milliseconds headTimeout{10000};
  std::chrono::milliseconds bodyTimeout{20000};
  std::chrono::milliseconds keepAliveTimeout{5000};
  // A client must take some of an answer within this, and then again
  // within this of the last bytes it took (as nginx's send_timeout): a slow
  // reader gets the whole answer, one that takes nothing is closed.
  std::chrono::milliseconds writeTimeout{10000};
  // Answers formed and not yet taken by the client, on one connection: past
  // this, no further request is read nor answered until the client takes
  // them, and a long answer is formed as it is taken.
  std::size_t maxPendingAnswerBytes = 64 * 1024;
  // After a request to stop, before the drain (the "lame duck" time): the
  // health route answers 503 while connections are still taken and served
  // as before. A load balancer that checks the health then sees the server
  // go and sends it no more requests before it stops taking connections;
  // without this time the listener closes as the 503 begins, and requests
  // on their way are refused or meet a connection closed under them. Set it
  // above the balancer's time to notice (its check interval times the
  // failures it waits for, and a check's own time). 0: the drain begins at
  // once, as a server no balancer watches wants.
  std::chrono::milliseconds lameDuckTime{0};
  // After the lame duck time: open requests are answered within this, then
  // every connection still open is closed.
  std::chrono::milliseconds drainTimeout{10000};
  // Requests on one connection; the last one's answer closes it.
  std::size_t keepAliveRequests = 1000;

  // Open connections from one client address (0: no cap, for a server
  // behind a proxy, where every client has the proxy's address), and from
  // all together. Past
  // either, a connection is answered 503 and closed; a few more are let in
  // to hear that (turnAwayConnections), any beyond those are closed at once.
  std::size_t maxConnectionsPerAddress = 256;
  std::size_t maxConnections = 8192;
  std::size_t turnAwayConnections = 256;

  // Threads that run the connections; 0: one for each processor the
  // process may use.
  std::size_t threads = 0;

  // The head's bytes as the parser bounds them: the request line (its target
  // and some room for the method and version) and the header lines.
  std::size_t HeadBytes() const { return maxTargetBytes + 64 + maxHeaderBytes; }
};

// The messages of the answers that refuse a request for a limit, in
// `language`; each names the limit. A refusal given before the request's
// fields are read (a connection turned away, a head that does not arrive or
// is too long to read) knows no language of its asker and is Turkish.
std::string TargetTooLongMessage(const ServerLimits& limits, Language language);
std::string HeadersTooLargeMessage(const ServerLimits& limits, Language language);
std::string BodyTooLargeMessage(const ServerLimits& limits, Language language);
// A chunk's size line, or the fields after the last chunk, past the header
// bytes.
std::string ChunkLineTooLongMessage(const ServerLimits& limits, Language language);
std::string TooManyLinesMessage(const ServerLimits& limits, Language language);
std::string HeadTimeoutMessage(const ServerLimits& limits, Language language);
std::string BodyTimeoutMessage(const ServerLimits& limits, Language language);
std::string BusyMessage(const ServerLimits& limits, bool perAddress, Language language);

}  // namespace korvalin

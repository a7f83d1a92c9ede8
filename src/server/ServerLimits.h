#pragma once

#include <chrono>
#include <cstddef>

namespace korvalin {

// What one client may ask of the HTTP server. The request line's 8 KiB is
// the HTTP library's own limit (answered 414); the rest is enforced here,
// as tight as nginx's defaults or tighter.
struct ServerLimits {
  std::size_t maxHeaderBytes = 16 * 1024;  // all header lines together (431)
  std::size_t maxHeaderCount = 64;         // (431)
  std::size_t maxBodyBytes = 1024 * 1024;  // (413)
  std::size_t maxBatchLines = 10000;       // plates in one batch (413)
  // A request's head must arrive within headTimeout of its first byte being
  // awaited, its body within bodyTimeout after the head: a client that
  // trickles bytes is closed within their sum.
  std::chrono::milliseconds headTimeout{10000};
  std::chrono::milliseconds bodyTimeout{20000};
  std::chrono::milliseconds keepAliveTimeout{5000};  // idle time between requests
  std::chrono::milliseconds writeTimeout{5000};
  std::size_t keepAliveRequests = 1000;  // requests on one connection
  std::size_t workers = 64;              // connections served at once
  std::size_t maxConnections = 512;      // served and waiting; past it: 503 and close
};

}  // namespace korvalin

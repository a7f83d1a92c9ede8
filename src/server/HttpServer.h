#pragma once

#include "server/ServerLimits.h"

#include <memory>
#include <string>

namespace korvalin {

class AccessLog;
class Api;
class ServerMetrics;

// Where the server tells what it answers; either may be null.
struct ServerWatchers {
  AccessLog* log = nullptr;
  ServerMetrics* metrics = nullptr;
};

// The HTTP server: connections driven by events on a few threads (an idle or
// slow connection costs a socket and a little memory, never a thread),
// bounded in time, bytes and number by ServerLimits, each conversation an
// HttpExchange. Serves until Stop().
class HttpServer {
public:
  HttpServer(const Api& api, ServerLimits limits, ServerWatchers watchers = {});
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds a numeric address; false, with `error` telling why, when it
  // cannot. Port 0 picks a free port, which Port() then tells.
  bool Bind(const std::string& address, int port, std::string* error = nullptr);
  int Port() const;
  // Accepts and serves until Stop(), or until Drain() has run its course
  // (either from any thread); false, with `error` telling why, when it
  // could not serve.
  bool Serve(std::string* error = nullptr);
  // Stops in order: the health route answers 503 from now; after
  // ServerLimits::lameDuckTime (serving as before meanwhile) accepts no more
  // connections, answers every request whose head has arrived (the last
  // answer on each connection says Connection: close), closes idle
  // connections at once, and ends once the last connection has closed or
  // ServerLimits::drainTimeout has passed.
  void Drain();
  // Stops at once.
  void Stop();

private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace korvalin

#pragma once

#include "TestApi.h"
#include "server/HttpServer.h"

#include <atomic>
#include <string>
#include <thread>

namespace korvalin::test {

// The server and its clients over POSIX sockets, for the suites that run on
// Unix only.

// The HTTP server over the embedded table, serving on a free loopback port
// on threads of its own until destroyed.
class TestServer {
public:
  explicit TestServer(ServerLimits limits = {}, std::string allowedOrigin = {});
  ~TestServer();

  int Port() const { return server_.Port(); }
  // Stops the server in order (HttpServer::Drain).
  void Drain() { server_.Drain(); }
  // Whether the server has stopped serving, waiting up to `timeoutMs`.
  bool EndsWithin(int timeoutMs);

private:
  TestApi api_;
  HttpServer server_;
  std::atomic<bool> ended_{false};
  std::thread thread_;
};

// One exchange over a fresh connection: sends `request` whole, reads until
// the server closes or `timeoutMs` passes.
RawReply Exchange(int port, const std::string& request, int timeoutMs = 5000);

// A connected socket to the server, or -1. `from`: the loopback address the
// client speaks from (127.0.0.1 to 127.255.255.254), so that tests can be
// several clients.
int Connect(int port, const char* from = "127.0.0.1");

}  // namespace korvalin::test

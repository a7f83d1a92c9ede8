#pragma once

#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "server/Api.h"
#include "server/HttpServer.h"
#include "server/PlateService.h"

#include <string>
#include <thread>

namespace korvalin::test {

// The HTTP server over the embedded table, serving on a free loopback port
// on a thread of its own until destroyed.
class TestServer {
public:
  explicit TestServer(ServerLimits limits = {}, std::string allowedOrigin = {});
  ~TestServer();

  int Port() const { return server_.Port(); }

private:
  EmbeddedTable tables_;
  PlateService service_;
  Api api_;
  HttpServer server_;
  std::thread thread_;
};

// One exchange over a fresh connection: sends `request` whole, reads until
// the server closes or `timeoutMs` passes.
struct RawReply {
  int status = 0;       // 0: no status line arrived
  std::string head;     // status line and headers
  std::string body;
  bool closed = false;  // the server closed the connection
};
RawReply Exchange(int port, const std::string& request, int timeoutMs = 5000);

// A connected socket to the server, or -1.
int Connect(int port);

}  // namespace korvalin::test

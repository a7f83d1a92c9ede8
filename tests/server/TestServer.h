#pragma once

#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "server/Api.h"
#include "server/HttpServer.h"
#include "server/PlateService.h"

#include <string>
#include <thread>

namespace korvalin::test {

// The API over the embedded table, as the program builds it.
class TestApi {
public:
  explicit TestApi(ServerLimits limits = {}, std::string allowedOrigin = {});
  const Api& api() const { return api_; }

private:
  EmbeddedTable tables_;
  PlateService service_;
  Api api_;
};

// The HTTP server over the embedded table, serving on a free loopback port
// on threads of its own until destroyed.
class TestServer {
public:
  explicit TestServer(ServerLimits limits = {}, std::string allowedOrigin = {});
  ~TestServer();

  int Port() const { return server_.Port(); }

private:
  TestApi api_;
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

// Splits the bytes of an answer (the first, when several follow) into a reply.
RawReply ParseReply(const std::string& data);

// The value of header `name` in a reply's head; empty when absent.
std::string Header(const RawReply& reply, const std::string& name);

// A connected socket to the server, or -1. `from`: the loopback address the
// client speaks from (127.0.0.1 to 127.255.255.254), so that tests can be
// several clients.
int Connect(int port, const char* from = "127.0.0.1");

}  // namespace korvalin::test

#pragma once

#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "server/Api.h"
#include "server/PlateService.h"

#include <string>

namespace korvalin::test {

// What the tests need without sockets: the API as the program builds it, and
// answers read back from their bytes. (TestServer.h adds the server on a
// loopback port and the clients that talk to it.)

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

// An answer as it arrived.
struct RawReply {
  int status = 0;       // 0: no status line arrived
  std::string head;     // status line and headers
  std::string body;
  bool closed = false;  // the server closed the connection
};

// Splits the bytes of an answer (the first, when several follow) into a reply.
RawReply ParseReply(const std::string& data);

// The value of header `name` in a reply's head; empty when absent.
std::string Header(const RawReply& reply, const std::string& name);

}  // namespace korvalin::test

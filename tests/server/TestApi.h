#pragma once

#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "server/Api.h"
#include "server/HttpExchange.h"
#include "server/PlateService.h"

#include <string>
#include <vector>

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

// A reply's head without its Date, for comparing two answers.
std::string WithoutDate(std::string head);

// The answers in `output`, split by their Content-Length or their chunks
// (joined). `headOnly`: the answers to HEAD requests, whose length is not
// followed by a body.
std::vector<RawReply> SplitAnswers(const std::string& output, bool headOnly = false);

// Everything the exchange has to say, taken as a client that reads all
// would take it; `largest`: the most it held at once.
std::string TakeAll(HttpExchange& exchange, std::size_t* largest = nullptr);

}  // namespace korvalin::test

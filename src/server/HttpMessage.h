#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvalin {

// A header block: names as sent, looked up without regard to case.
class HttpHeaders {
public:
  void Add(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
  // Replaces every field of that name with one.
  void Set(std::string_view name, std::string value);
  // The first field of that name; empty when there is none.
  std::string_view Get(std::string_view name) const;
  bool Has(std::string_view name) const;
  std::size_t Count(std::string_view name) const;
  std::size_t Size() const { return fields_.size(); }
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }

private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// A request as the API sees it, whatever parsed it.
struct HttpRequest {
  std::string method;  // as sent: "GET"
  std::string target;  // as sent: "/api/v1/plaka?q=34%20GMA%2012"
  std::string path;    // the target's path, percent-decoded: "/api/v1/plaka"
  std::vector<std::pair<std::string, std::string>> query;  // decoded, '+' read as a space
  HttpHeaders headers;
  std::string body;

  // The first query parameter of that name.
  std::optional<std::string> Param(std::string_view name) const;
  // Fills path and query from target; false when the target is not an
  // absolute path ("*", a full URL).
  bool ParseTarget();
};

// A body formed as the client takes it: each call appends the next piece,
// about `want` bytes or more, to `out`, and says whether more follows.
using BodyPieces = std::function<bool(std::string& out, std::size_t want)>;

// An answer before the engine frames it (Content-Length, Date, Connection
// and the rest are the engine's).
struct HttpResponse {
  int status = 200;
  std::string contentType;  // empty: no body
  std::string body;
  // When set, the body is formed by these, after `body`, as it is sent.
  BodyPieces pieces;
  HttpHeaders headers;
  // The answer depends only on the table and the program, so a client may
  // keep it: it gets the table's validator and a cache lifetime.
  bool fromTable = false;
  // The connection closes after this answer (its request left it at an
  // unknown place, or the client must not send more).
  bool close = false;
  // A refusal: its error code, and the ServerLimits field it names, if any
  // (for the access log and the metrics).
  std::string_view error;
  std::string_view limit;
};

// Whether two header names or tokens are the same, ASCII case aside.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

// Whether a response of this media type is worth compressing.
bool IsCompressible(std::string_view contentType);

// The reason phrase of a status: "Not Found".
std::string_view ReasonPhrase(int status);

// Whether `list` (an If-None-Match value) names `etag` or is "*"; weak
// comparison, as RFC 9110 asks for that header.
bool ETagMatches(std::string_view list, std::string_view etag);

// Whether a header value listing codings (Accept-Encoding) accepts `coding`
// with a non-zero weight.
bool AcceptsCoding(std::string_view list, std::string_view coding);

// The current time as an HTTP date: "Mon, 14 Dec 2026 22:43:31 GMT".
std::string HttpDate();

}  // namespace korvalin

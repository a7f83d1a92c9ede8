#pragma once

#include <boost/beast/http/fields.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/verb.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvalin {

namespace http = boost::beast::http;

// A request as the API sees it: Beast's method and header fields, the target
// read into a path and a query.
struct HttpRequest {
  http::verb method = http::verb::unknown;
  std::string target;  // as sent: "/api/v1/plaka?q=34%20GMA%2012"
  std::string path;    // the target's path, percent-decoded: "/api/v1/plaka"
  std::vector<std::pair<std::string, std::string>> query;  // decoded, '+' read as a space
  http::fields headers;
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
  http::status status = http::status::ok;
  std::string contentType;  // empty: no body
  std::string body;
  // When set, the body is formed by these, after `body`, as it is sent.
  BodyPieces pieces;
  http::fields headers;
  // The answer depends only on the table and the program, so a client may
  // keep it: it gets the table's validator and a cache lifetime.
  bool fromTable = false;
  // The language of a text chosen by the request ("en", "tr"; empty for an
  // answer that is the same in every language): the answer says so
  // (Content-Language), caches keep one copy a language (Vary:
  // Accept-Language) and its validator names it.
  std::string_view contentLanguage;
  // The connection closes after this answer (its request left it at an
  // unknown place, or the client must not send more).
  bool close = false;
  // A refusal: its error code, and the ServerLimits field it names, if any
  // (for the access log and the metrics).
  std::string_view error;
  std::string_view limit;
};

// Whether a response of this media type is worth compressing.
bool IsCompressible(std::string_view contentType);

// Whether `list` (an If-None-Match value) names `etag` or is "*"; weak
// comparison, as RFC 9110 asks for that header.
bool ETagMatches(std::string_view list, std::string_view etag);

// Whether a header value listing codings (Accept-Encoding) accepts `coding`
// with a non-zero weight.
bool AcceptsCoding(std::string_view list, std::string_view coding);

// The weight an Accept value gives a media type ("application/json"): the
// q of the most specific range that names it (type/subtype, type/*, */*),
// 0 when none does; 1 for an empty value, which accepts anything.
double AcceptWeight(std::string_view accept, std::string_view type);

// The current time as an HTTP date: "Mon, 14 Dec 2026 22:43:31 GMT".
std::string HttpDate();

}  // namespace korvalin

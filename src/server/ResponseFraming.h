#pragma once

#include "server/HttpMessage.h"

#include <string>
#include <string_view>

namespace korvalin {

// What framing an answer needs to know of its request and connection.
struct FramingContext {
  bool head = false;       // a HEAD request: GET's headers, no body
  bool close = false;      // the connection closes after this answer
  bool keepAlive10 = false;  // an HTTP/1.0 client asked to keep the connection
  std::string_view ifNoneMatch;     // the request's If-None-Match
  std::string_view acceptEncoding;  // the request's Accept-Encoding
  std::string_view commonHeaders;   // lines due on every answer
  std::string_view tableETag;       // the validator of answers from the table
};

// Bodies smaller than this are sent as they are: gzip would save too little.
inline constexpr std::size_t kGzipMinBytes = 1024;
// How long a client may keep an answer from the table.
inline constexpr char kTableCacheControl[] = "max-age=3600";

// Appends `response` to `out` as HTTP/1.1 bytes: status line, Date, the
// common headers, the answer's own, validators and cache lifetime for an
// answer from the table (304 when the client's copy is current), gzip when
// the client takes it, Content-Length, Connection; the body unless HEAD.
void FrameResponse(const HttpResponse& response, const FramingContext& context, std::string& out);

}  // namespace korvalin

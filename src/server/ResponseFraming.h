#pragma once

#include "server/Gzip.h"
#include "server/HttpMessage.h"

#include <memory>
#include <string>
#include <string_view>

namespace korvalin {

// What framing an answer needs to know of its request and connection.
struct FramingContext {
  bool head = false;         // a HEAD request: GET's headers, no body
  bool conditional = false;  // GET or HEAD: If-None-Match applies (RFC 9110 §13.1.2)
  bool close = false;        // the connection closes after this answer
  bool http10 = false;       // an HTTP/1.0 client: no chunks
  bool keepAlive10 = false;  // an HTTP/1.0 client asked to keep the connection
  std::string_view ifNoneMatch;     // the request's If-None-Match
  std::string_view acceptEncoding;  // the request's Accept-Encoding
  std::string_view commonHeaders;   // lines due on every answer
  std::string_view tableETag;       // the validator of answers from the table
};

// Bodies smaller than this are sent as they are: gzip would save too little.
inline constexpr std::size_t kGzipMinBytes = 1024;
// A body formed piece by piece is sent with its length when it is whole
// within this; a longer one goes in chunks as it is formed.
inline constexpr std::size_t kWholeBodyBytes = 64 * 1024;
// How long a client may keep an answer from the table.
inline constexpr char kTableCacheControl[] = "max-age=3600";

// The rest of an answer whose body is formed as the client takes it: in
// chunks for HTTP/1.1, up to the connection's close for HTTP/1.0,
// compressed as it goes when the client takes gzip.
class StreamedBody {
public:
  // `first`: the body's part formed already; `rest` forms the others.
  StreamedBody(std::string first, BodyPieces rest, bool chunked, bool gzip);
  // Appends about `want` more bytes of the answer to `out`; false once the
  // answer is whole.
  bool Next(std::string& out, std::size_t want);

private:
  void AppendChunk(std::string_view data, std::string& out) const;

  std::string piece_;
  BodyPieces pieces_;
  bool chunked_;
  bool started_ = false;
  std::unique_ptr<GzipStream> gzip_;
};

struct FramedResponse {
  std::unique_ptr<StreamedBody> rest;  // null when `out` holds the whole answer
  bool close = false;                  // the connection closes after it
  int status = 0;                      // as sent (304 for a current copy)
};

// Appends `response` to `out` as HTTP/1.1 bytes: status line, Date, the
// common headers, the answer's own, validators and cache lifetime for an
// answer from the table (304 when the client's copy is current), gzip when
// the client takes it, Content-Length or chunks, Connection; the body unless
// HEAD.
FramedResponse FrameResponse(HttpResponse response, const FramingContext& context, std::string& out);

}  // namespace korvalin

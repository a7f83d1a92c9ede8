/*
 * Turns one answer into HTTP/1.1 bytes at the end of the caller's buffer. The final status is
 * settled first, because it decides whether there is a body; the body's type and size then decide
 * on Vary and gzip. The headers are written from those choices, so Content-Length counts the bytes
 * after compression.
 */
#include "server/ResponseFraming.h"

#include "server/Gzip.h"

namespace korvalin {

namespace {

void AppendHeader(std::string& out, std::string_view name, std::string_view value) {
  out.append(name).append(": ").append(value).append("\r\n");
}

}  // namespace

void FrameResponse(const HttpResponse& response, const FramingContext& context, std::string& out) {
  int status = response.status;
  // Only a 200 from the table gets the ETag or can become a 304; a 404 keeps its status whatever
  // If-None-Match holds.
  const bool validated = response.fromTable && status == 200 && !context.tableETag.empty();
  if (validated && !context.ifNoneMatch.empty() && ETagMatches(context.ifNoneMatch, context.tableETag)) status = 304;
  // 1xx, 204 and 304 answers get none of the body headers below.
  const bool hasBody = status != 204 && status != 304 && status >= 200;

  // Whether the body may be compressed depends on its type and size only, so
  // that caches learn the same Vary whatever this client accepts.
  const bool compressible =
      hasBody && response.body.size() >= kGzipMinBytes && IsCompressible(response.contentType);
  const bool gzip = compressible && AcceptsCoding(context.acceptEncoding, "gzip");
  std::string compressed;
  // Done for HEAD as well, since its Content-Length must match what GET would send.
  if (gzip) compressed = Gzip(response.body);
  const std::string& body = gzip ? compressed : response.body;

  out.append("HTTP/1.1 ").append(std::to_string(status)).push_back(' ');
  out.append(ReasonPhrase(status)).append("\r\n");
  AppendHeader(out, "Date", HttpDate());
  out.append(context.commonHeaders);
  for (const auto& [name, value] : response.headers.Fields()) AppendHeader(out, name, value);
  if (validated) {
    AppendHeader(out, "ETag", context.tableETag);
    AppendHeader(out, "Cache-Control", kTableCacheControl);
  }
  if (compressible) AppendHeader(out, "Vary", "Accept-Encoding");
  if (hasBody) {
    if (!response.contentType.empty()) AppendHeader(out, "Content-Type", response.contentType);
    if (gzip) AppendHeader(out, "Content-Encoding", "gzip");
    AppendHeader(out, "Content-Length", std::to_string(body.size()));
  }
  if (context.close)
    AppendHeader(out, "Connection", "close");
  else if (context.keepAlive10)
    AppendHeader(out, "Connection", "keep-alive");
  out.append("\r\n");
  if (hasBody && !context.head) out.append(body);
}

}  // namespace korvalin

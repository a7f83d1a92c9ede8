#include "server/ResponseFraming.h"

#include <cstdio>

namespace korvalin {

namespace {

void AppendHeader(std::string& out, std::string_view name, std::string_view value) {
  out.append(name).append(": ").append(value).append("\r\n");
}

}  // namespace

StreamedBody::StreamedBody(std::string first, BodyPieces rest, bool chunked, bool gzip)
    : piece_(std::move(first)),
      pieces_(std::move(rest)),
      chunked_(chunked),
      gzip_(gzip ? std::make_unique<GzipStream>() : nullptr) {}

void StreamedBody::AppendChunk(std::string_view data, std::string& out) const {
  if (data.empty()) return;  // an empty chunk would end the body
  if (chunked_) {
    char size[24];
    const int n = std::snprintf(size, sizeof(size), "%zx\r\n", data.size());
    out.append(size, static_cast<std::size_t>(n));
  }
  out.append(data);
  if (chunked_) out.append("\r\n");
}

bool StreamedBody::Next(std::string& out, std::size_t want) {
  // The first piece was formed before the head was framed.
  bool more = true;
  if (started_) {
    piece_.clear();
    more = pieces_(piece_, want);
  }
  started_ = true;
  if (gzip_) {
    std::string compressed;
    gzip_->Write(piece_, compressed);
    if (!more) gzip_->Finish(compressed);
    AppendChunk(compressed, out);
  } else {
    AppendChunk(piece_, out);
  }
  if (!more && chunked_) out.append("0\r\n\r\n");
  return more;
}

FramedResponse FrameResponse(HttpResponse response, const FramingContext& context, std::string& out) {
  FramedResponse framed;
  framed.close = context.close;
  // A body formed piece by piece: its first part decides whether it is sent
  // whole, with its length, or as it is formed.
  bool streamed = false;
  if (response.pieces) {
    streamed = response.pieces(response.body, kWholeBodyBytes);
    if (!streamed) response.pieces = nullptr;
  }
  http::status status = response.status;
  const bool validated = response.fromTable && status == http::status::ok && !context.tableETag.empty();
  // Each language's text is a representation of its own, with a validator
  // of its own (RFC 9110 §8.8.3): W/"...-en".
  std::string etag(validated ? context.tableETag : std::string_view());
  if (validated && !response.contentLanguage.empty() && etag.ends_with('"'))
    etag.insert(etag.size() - 1, "-" + std::string(response.contentLanguage));
  // RFC 9110 §13.1.2: If-None-Match makes only GET and HEAD conditional; a
  // POST is answered in full whatever the client holds.
  if (validated && context.conditional && !context.ifNoneMatch.empty() && ETagMatches(context.ifNoneMatch, etag))
    status = http::status::not_modified;
  const bool hasBody = status != http::status::no_content && status != http::status::not_modified &&
                       http::to_status_class(status) != http::status_class::informational;
  framed.status = static_cast<int>(status);

  // Whether the body may be compressed depends on its type and size only, so
  // that caches learn the same Vary whatever this client accepts; a 304
  // names it too, as the 200 it stands for would (RFC 9110 §15.4.5).
  const bool compressible =
      (streamed || response.body.size() >= kGzipMinBytes) && IsCompressible(response.contentType);
  const bool gzip = hasBody && compressible && AcceptsCoding(context.acceptEncoding, "gzip");
  // HTTP/1.0 has no chunks: a body of unknown length ends with the connection.
  const bool chunked = streamed && hasBody && !context.http10;
  if (streamed && hasBody && context.http10) framed.close = true;

  out.append("HTTP/1.1 ").append(std::to_string(static_cast<unsigned>(status))).push_back(' ');
  out.append(http::obsolete_reason(status)).append("\r\n");
  AppendHeader(out, "Date", HttpDate());
  out.append(context.commonHeaders);
  for (const auto& field : response.headers) AppendHeader(out, field.name_string(), field.value());
  if (validated) {
    AppendHeader(out, "ETag", etag);
    AppendHeader(out, "Cache-Control", kTableCacheControl);
  }
  const bool language = !response.contentLanguage.empty();
  if (compressible || language)
    AppendHeader(out, "Vary",
                 compressible && language ? "Accept-Encoding, Accept-Language"
                 : compressible           ? "Accept-Encoding"
                                          : "Accept-Language");
  if (language) AppendHeader(out, "Content-Language", response.contentLanguage);
  std::string compressed;
  if (hasBody) {
    if (!response.contentType.empty()) AppendHeader(out, "Content-Type", response.contentType);
    if (gzip) AppendHeader(out, "Content-Encoding", "gzip");
    if (chunked) {
      AppendHeader(out, "Transfer-Encoding", "chunked");
    } else if (!streamed) {
      if (gzip) compressed = Gzip(response.body);
      AppendHeader(out, "Content-Length", std::to_string((gzip ? compressed : response.body).size()));
    }
  }
  if (framed.close)
    AppendHeader(out, "Connection", "close");
  else if (context.keepAlive10)
    AppendHeader(out, "Connection", "keep-alive");
  out.append("\r\n");
  if (!hasBody || context.head) return framed;
  if (!streamed) {
    out.append(gzip ? compressed : response.body);
    return framed;
  }
  // The part formed already goes first; the rest follows as it is taken.
  framed.rest = std::make_unique<StreamedBody>(std::move(response.body), std::move(response.pieces), chunked, gzip);
  framed.rest->Next(out, kWholeBodyBytes);
  return framed;
}

}  // namespace korvalin

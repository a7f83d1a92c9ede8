#include "server/HttpExchange.h"

#include "server/Api.h"
#include "server/ResponseFraming.h"

#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <algorithm>
#include <array>
#include <optional>

namespace korvalin {

namespace http = boost::beast::http;

namespace {

// The methods RFC 9110 defines, and PATCH: any other is not implemented (501).
constexpr std::array<std::string_view, 9> kKnownMethods{"GET",     "HEAD",  "POST",  "PUT",  "DELETE",
                                                       "CONNECT", "OPTIONS", "TRACE", "PATCH"};

// How a Transfer-Encoding value frames a request body.
enum class Coding { Chunked, NotLastChunked, Unsupported };

Coding ReadTransferCoding(std::string_view value) {
  std::vector<std::string_view> codings;
  while (!value.empty()) {
    const std::size_t comma = value.find(',');
    std::string_view coding = value.substr(0, comma);
    coding = coding.substr(0, coding.find(';'));
    while (!coding.empty() && (coding.front() == ' ' || coding.front() == '\t')) coding.remove_prefix(1);
    while (!coding.empty() && (coding.back() == ' ' || coding.back() == '\t')) coding.remove_suffix(1);
    if (!coding.empty()) codings.push_back(coding);
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  if (codings.empty() || !SameTextIgnoringCase(codings.back(), "chunked")) return Coding::NotLastChunked;
  return codings.size() == 1 ? Coding::Chunked : Coding::Unsupported;
}

}  // namespace

struct HttpExchange::Request {
  http::request_parser<http::string_body> parser;
  HttpRequest message;      // filled once the head is read
  unsigned version = 11;    // 10 for HTTP/1.0
  bool headChecked = false;
  std::size_t headScanned = 0;  // bytes of the head looked at for its end
};

HttpExchange::HttpExchange(const Api& api, const ServerLimits& limits) : api_(api), limits_(limits) {}

HttpExchange::~HttpExchange() = default;

HttpExchange::Phase HttpExchange::CurrentPhase() const {
  if (!request_) return Phase::Idle;
  return request_->parser.is_header_done() ? Phase::Body : Phase::Head;
}

void HttpExchange::Received(std::string_view bytes) {
  if (closing_) return;  // after the last answer: read only to be dropped
  input_.append(bytes);
  Process();
  // The parser waits for a chunk's whole size line, and for every field
  // after the last chunk, without a bound of its own.
  if (!closing_ && CurrentPhase() == Phase::Body && input_.size() - consumed_ > limits_.maxHeaderBytes)
    Fail(400, "bad-chunk", ChunkLineTooLongMessage(limits_));
  if (closing_) {
    input_.clear();
    consumed_ = 0;
  } else if (consumed_ > 0) {
    input_.erase(0, consumed_);
    consumed_ = 0;
  }
}

void HttpExchange::StartRequest() {
  request_ = std::make_unique<Request>();
  http::request_parser<http::string_body>& parser = request_->parser;
  parser.header_limit(static_cast<std::uint32_t>(limits_.HeadBytes()));
  parser.body_limit(limits_.maxBodyBytes);
}

void HttpExchange::Process() {
  while (!closing_) {
    if (!request_) {
      if (consumed_ == input_.size()) return;
      StartRequest();
    }
    http::request_parser<http::string_body>& parser = request_->parser;
    if (!parser.is_done()) {
      if (consumed_ == input_.size()) return;
      // The head goes to the parser whole and alone; the body after it.
      std::size_t available = input_.size() - consumed_;
      if (!parser.is_header_done()) {
        const HeadScan scan = ScanHead();
        if (scan == HeadScan::BareCarriageReturn) {
          FailParse(static_cast<int>(http::error::bad_line_ending));
          return;
        }
        const std::size_t headBytes = scan == HeadScan::Complete ? request_->headScanned + 4 : available;
        if (headBytes > limits_.HeadBytes()) {
          FailParse(static_cast<int>(http::error::header_limit));
          return;
        }
        if (scan == HeadScan::Incomplete) return;
        available = headBytes;
      }
      boost::system::error_code error;
      const std::size_t used = parser.put(boost::asio::buffer(input_.data() + consumed_, available), error);
      consumed_ += used;
      if (error && error != http::error::need_more) {
        FailParse(error.value());
        return;
      }
      if (!parser.is_header_done() && used == 0) {
        // A whole head the parser cannot read: a request line it has no
        // more to look at.
        FailParse(static_cast<int>(http::error::bad_version));
        return;
      }
      if (parser.is_header_done() && !request_->headChecked) {
        request_->headChecked = true;
        CheckHead();
        continue;  // answered (and the next request may follow), or the body comes next
      }
      if (!parser.is_done()) {
        if (used == 0) return;  // needs more bytes than have come
        continue;
      }
    }
    // A whole request with a body: the head passed its checks earlier.
    request_->message.body = parser.release().body();
    const HttpResponse response = api_.Answer(request_->message);
    Respond(response, false);
  }
}

// The parser is given a head only once the head is whole: given a part, it
// checks the request line as far as it goes the first time but not the
// next, so that a bad request would be answered one way or another with how
// its bytes arrived. On the way, a CR that ends no line is refused, as RFC
// 9112 allows.
HttpExchange::HeadScan HttpExchange::ScanHead() {
  const std::string_view head = std::string_view(input_).substr(consumed_);
  std::size_t& at = request_->headScanned;
  for (; at < head.size(); ++at) {
    if (head[at] != '\r') continue;
    if (at + 1 >= head.size()) break;  // undecided until the next byte
    if (head[at + 1] != '\n') return HeadScan::BareCarriageReturn;
    if (at + 2 < head.size() && head[at + 2] != '\r') continue;  // a line's end
    if (at + 3 >= head.size()) break;
    if (head[at + 3] == '\n') return HeadScan::Complete;
  }
  return HeadScan::Incomplete;
}

void HttpExchange::CheckHead() {
  const auto& head = request_->parser.get();
  HttpRequest& request = request_->message;
  request.method = std::string(head.method_string());
  request.target = std::string(head.target());
  request_->version = head.version();
  if (request.target.size() > limits_.maxTargetBytes) {
    Fail(414, "uri-too-long", TargetTooLongMessage(limits_));
    return;
  }
  std::size_t headerBytes = 0;
  for (const auto& field : head) {
    headerBytes += field.name_string().size() + field.value().size() + 4;  // "name: value\r\n"
    request.headers.Add(std::string(field.name_string()), std::string(field.value()));
  }
  if (request.headers.Size() > limits_.maxHeaderCount || headerBytes > limits_.maxHeaderBytes) {
    Fail(431, "headers-too-large", HeadersTooLargeMessage(limits_));
    return;
  }
  // Conflicting lengths, or a length beside chunks, were refused by the
  // parser. What it lets through: a coding that is not chunked, which
  // leaves the body's end unknown, and codings this server does not decode.
  if (request.headers.Has("Transfer-Encoding")) {
    if (head.version() < 11) {
      Fail(400, "ambiguous-framing", "HTTP/1.0 isteği Transfer-Encoding taşıyamaz.");
      return;
    }
    const Coding coding = ReadTransferCoding(request.headers.Get("Transfer-Encoding"));
    if (coding == Coding::NotLastChunked) {
      Fail(400, "ambiguous-framing", "Gövdenin sonu belirsiz: Transfer-Encoding'in son kodlaması chunked olmalı.");
      return;
    }
    if (coding == Coding::Unsupported) {
      Fail(501, "unsupported-transfer-coding", "Bu sunucu chunked dışında bir aktarım kodlamasını çözmez.");
      return;
    }
  }
  if (std::find(kKnownMethods.begin(), kKnownMethods.end(), request.method) == kKnownMethods.end()) {
    Fail(501, "unknown-method", "Bu sunucu " + request.method + " yöntemini bilmez.");
    return;
  }
  if (!request.ParseTarget()) {
    Fail(400, "bad-target", "İstenen adres bir yol değil: " + request.target.substr(0, 100));
    return;
  }
  const auto& parser = request_->parser;
  const bool hasBody = parser.chunked() || parser.content_length().value_or(0) > 0;
  if (std::optional<HttpResponse> answer = api_.AnswerHead(request, hasBody)) {
    // A body left unread would be taken for the next request.
    Respond(*answer, hasBody && !parser.is_done());
    return;
  }
  if (hasBody && consumed_ == input_.size() && SameTextIgnoringCase(request.headers.Get("Expect"), "100-continue"))
    output_.append("HTTP/1.1 100 Continue\r\n\r\n");
}

void HttpExchange::FailParse(int error) {
  const auto code = static_cast<http::error>(error);
  if (code == http::error::header_limit) {
    // Over the head's bytes: a request line that has not ended is too long a
    // target (414); otherwise the header lines are too large (431).
    const std::string_view head = std::string_view(input_).substr(consumed_);
    const std::size_t lineEnd = head.find('\n');
    if (lineEnd == std::string_view::npos || lineEnd > limits_.maxTargetBytes + 64)
      Fail(414, "uri-too-long", TargetTooLongMessage(limits_));
    else
      Fail(431, "headers-too-large", HeadersTooLargeMessage(limits_));
  } else if (code == http::error::body_limit) {
    Fail(413, "body-too-large", BodyTooLargeMessage(limits_));
  } else if (code == http::error::bad_content_length || code == http::error::bad_transfer_encoding) {
    Fail(400, "ambiguous-framing",
         "Gövdenin uzunluğu belirsiz: Content-Length ya bozuk, ya birden çok, ya da Transfer-Encoding ile birlikte.");
  } else if (code == http::error::bad_chunk || code == http::error::bad_chunk_extension) {
    Fail(400, "bad-chunk", "Gövdenin parçaları (chunked) bozuk.");
  } else {
    Fail(400, "bad-request", "İstek anlaşılamadı: bir HTTP isteği değil.");
  }
}

void HttpExchange::Ended() {
  if (closing_) return;
  if (request_) {
    Fail(400, "incomplete-request", "İstek yarıda kesildi: bağlantı istek bitmeden kapandı.");
    return;
  }
  closing_ = true;
}

void HttpExchange::TimedOut() {
  if (closing_) return;
  const Phase phase = CurrentPhase();
  if (phase == Phase::Idle) {
    closing_ = true;
    return;
  }
  Fail(408, "timeout", phase == Phase::Head ? HeadTimeoutMessage(limits_) : BodyTimeoutMessage(limits_));
}

void HttpExchange::Refuse(bool perAddress) {
  HttpResponse busy = ErrorResponse(503, "busy", BusyMessage(limits_, perAddress));
  busy.headers.Add("Retry-After", "1");
  Respond(busy, true);
}

void HttpExchange::Fail(int status, const char* code, const std::string& message) {
  Respond(ErrorResponse(status, code, message), true);
}

void HttpExchange::Respond(const HttpResponse& response, bool close) {
  ++answered_;
  FramingContext context;
  context.commonHeaders = api_.CommonHeaders();
  context.tableETag = api_.TableETag();
  bool keepAlive = false;
  if (request_ && request_->headChecked) {
    const HttpRequest& request = request_->message;
    const auto& parser = request_->parser;
    context.head = request.method == "HEAD";
    context.ifNoneMatch = request.headers.Get("If-None-Match");
    context.acceptEncoding = request.headers.Get("Accept-Encoding");
    keepAlive = parser.keep_alive();
    context.keepAlive10 = keepAlive && request_->version < 11;
  }
  context.close = close || response.close || !keepAlive || answered_ >= limits_.keepAliveRequests;
  FrameResponse(response, context, output_);
  closing_ = context.close;
  request_.reset();
}

}  // namespace korvalin

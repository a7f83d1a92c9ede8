#include "server/HttpExchange.h"

#include "i18n/Translations.h"
#include "server/Api.h"
#include "server/ResponseFraming.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace korvalin {

namespace {

using boost::beast::iequals;

// The methods RFC 9110 defines, and PATCH: any other is not implemented (501).
constexpr std::array kKnownMethods{http::verb::get,     http::verb::head,    http::verb::post,
                                   http::verb::put,     http::verb::delete_, http::verb::connect,
                                   http::verb::options, http::verb::trace,   http::verb::patch};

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
  if (codings.empty() || !iequals(codings.back(), "chunked")) return Coding::NotLastChunked;
  return codings.size() == 1 ? Coding::Chunked : Coding::Unsupported;
}

// Whether a Host value is one RFC 9110 §7.2 allows: uri-host [":" port],
// the host a name (unreserved, pct-encoded, sub-delims), an IPv4 address or
// a bracketed IPv6 literal; empty is allowed (a reg-name may be).
bool IsHostValue(std::string_view value) {
  std::string_view host = value;
  std::string_view port;
  if (!host.empty() && host.front() == '[') {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos) return false;
    const std::string_view literal = host.substr(1, close - 1);
    if (literal.empty() ||
        literal.find_first_not_of("0123456789abcdefABCDEF:.vV-_~!$&'()*+,;=") != std::string_view::npos)
      return false;
    port = host.substr(close + 1);
    if (!port.empty() && port.front() != ':') return false;
  } else {
    const std::size_t colon = host.find(':');
    if (colon != std::string_view::npos) {
      port = host.substr(colon);
      host = host.substr(0, colon);
    }
    for (const char c : host) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         std::string_view("-._~%!$&'()*+,;=").find(c) != std::string_view::npos;
      if (!plain) return false;
    }
  }
  if (!port.empty()) port.remove_prefix(1);  // the colon; an empty port is allowed
  return port.find_first_not_of("0123456789") == std::string_view::npos;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

struct HttpExchange::Request {
  // Declared before the parser, which keeps a reference to it.
  std::function<void(std::uint64_t, std::string_view, boost::system::error_code&)> chunkHeader;
  http::request_parser<http::string_body> parser;
  HttpRequest message;      // filled once the head is read
  unsigned version = 11;    // 10 for HTTP/1.0
  bool headChecked = false;
  std::size_t headScanned = 0;  // bytes of the head looked at for its end
  std::size_t lineStart = 0;    // where the line being scanned begins
  bool chunkLineTooLong = false;
  // Its fields are in `message`: a refusal is worded in the language they
  // ask for (looked up only when there is one to word).
  bool fieldsRead = false;
  // The language a refusal found before the fields are in `message` is
  // worded in, read from the parser's.
  std::optional<Language> language;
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
}

void HttpExchange::Taken() {
  // A piece can come out empty (gzip holds back what it has not yet
  // compressed): the engine is only given nothing once nothing is left.
  while (stream_ && output_.empty()) {
    const bool more = stream_->Next(output_, limits_.maxPendingAnswerBytes);
    observation_.bytes += output_.size();
    if (!more) {
      stream_.reset();
      if (closeAfterStream_) closing_ = true;
      Observed();
    }
  }
  if (!output_.empty() || closing_) return;
  Process();
}

bool HttpExchange::Busy() const {
  return stream_ != nullptr || output_.size() >= limits_.maxPendingAnswerBytes;
}

void HttpExchange::StartRequest() {
  request_ = std::make_unique<Request>();
  http::request_parser<http::string_body>& parser = request_->parser;
  // Our own scan bounds the head as it came (HeadBytes); the parser sees it
  // with a CR added to each line end that lacked one.
  parser.header_limit(static_cast<std::uint32_t>(2 * limits_.HeadBytes()));
  parser.body_limit(limits_.maxBodyBytes);
  // A chunk's size line that arrives whole is bounded as one that does not
  // (below): like a header line.
  request_->chunkHeader = [this](std::uint64_t, std::string_view extensions, boost::system::error_code& error) {
    if (extensions.size() + 16 <= limits_.maxHeaderBytes) return;
    request_->chunkLineTooLong = true;
    error = http::error::bad_chunk_extension;
  };
  parser.on_chunk_header(request_->chunkHeader);
}

void HttpExchange::Process() {
  while (!closing_ && !Busy()) {
    if (!request_) {
      // RFC 9112 §2.2: empty lines before a request line (some clients send
      // one after a body) are ignored. They do not extend the idle time.
      for (;;) {
        const std::string_view rest = std::string_view(input_).substr(consumed_);
        if (rest.substr(0, 2) == "\r\n")
          consumed_ += 2;
        else if (!rest.empty() && rest.front() == '\n')
          consumed_ += 1;
        else
          break;
      }
      if (consumed_ == input_.size() || std::string_view(input_).substr(consumed_) == "\r") break;  // undecided
      StartRequest();
    }
    http::request_parser<http::string_body>& parser = request_->parser;
    if (!parser.is_done()) {
      if (consumed_ == input_.size()) break;
      if (!parser.is_header_done()) {
        const HeadScan scan = ScanHead();
        if (scan == HeadScan::BareCarriageReturn) {
          FailParse(static_cast<int>(http::error::bad_line_ending));
          break;
        }
        const std::size_t headBytes = scan == HeadScan::Complete ? request_->headScanned + 1 : input_.size() - consumed_;
        if (headBytes > limits_.HeadBytes()) {
          FailParse(static_cast<int>(http::error::header_limit));
          break;
        }
        if (scan == HeadScan::Incomplete) break;
        if (!ParseHead(headBytes)) break;
        request_->headChecked = true;
        CheckHead();
        continue;  // answered (and the next request may follow), or the body comes next
      }
      boost::system::error_code error;
      const std::size_t used = parser.put(boost::asio::buffer(input_.data() + consumed_, input_.size() - consumed_), error);
      consumed_ += used;
      if (error && error != http::error::need_more) {
        FailParse(error.value());
        break;
      }
      if (!parser.is_done()) {
        if (used > 0) continue;
        // The parser waits for a chunk's whole size line, and for every
        // field after the last chunk, without a bound of its own.
        if (input_.size() - consumed_ > limits_.maxHeaderBytes)
          Fail(http::status::bad_request, "bad-chunk", ChunkLineTooLongMessage(limits_, AnswerLanguage()), "maxHeaderBytes");
        break;  // needs more bytes than have come
      }
    }
    // A whole request with a body: the head passed its checks earlier.
    request_->message.body = parser.release().body();
    Respond(api_.Answer(request_->message), false);
  }
  if (closing_) {
    input_.clear();
    consumed_ = 0;
  } else if (consumed_ > 0) {
    input_.erase(0, consumed_);
    consumed_ = 0;
  }
  // Between requests a connection keeps a small buffer for the next one.
  if (input_.empty() && input_.capacity() > 8 * 1024) std::string().swap(input_);
  Settle();
}

void HttpExchange::Settle() {
  if (closing_ || Busy()) return;
  // Every whole request received is answered; what remains is a part of
  // one, or nothing.
  if (ended_) {
    if (request_ || !input_.empty())
      Fail(http::status::bad_request, "incomplete-request",
           Text(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "İstek yarıda kesildi: bağlantı istek bitmeden kapandı.")));
    else
      closing_ = true;
    return;
  }
  if (draining_ && !request_ && input_.empty()) closing_ = true;
}

// The parser is given a head only once the head is whole: given a part, it
// checks the request line as far as it goes the first time but not the
// next, so that a bad request would be answered one way or another with how
// its bytes arrived. On the way, a CR that ends no line is refused, as RFC
// 9112 §2.2 allows; a line that ends in LF alone is taken as a line, as
// that section allows too (and nginx does).
HttpExchange::HeadScan HttpExchange::ScanHead() {
  const std::string_view head = std::string_view(input_).substr(consumed_);
  Request& request = *request_;
  std::size_t& at = request.headScanned;
  for (; at < head.size(); ++at) {
    if (head[at] == '\r') {
      if (at + 1 >= head.size()) break;  // undecided until the next byte
      if (head[at + 1] != '\n') return HeadScan::BareCarriageReturn;
      continue;
    }
    if (head[at] != '\n') continue;
    const std::size_t length = at - request.lineStart - (at > 0 && head[at - 1] == '\r' ? 1 : 0);
    if (length == 0 && request.lineStart > 0) return HeadScan::Complete;  // the empty line that ends the head
    request.lineStart = at + 1;
  }
  return HeadScan::Incomplete;
}

bool HttpExchange::ParseHead(std::size_t headBytes) {
  const std::string_view raw = std::string_view(input_).substr(consumed_, headBytes);
  std::string head;
  head.reserve(raw.size() + 64);
  std::string_view field;  // the name of the field the line belongs to
  bool firstLine = true;
  for (std::size_t at = 0; at < raw.size();) {
    std::size_t end = raw.find('\n', at);
    std::string_view line = raw.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = end + 1;
    if (firstLine) {
      firstLine = false;
      // RFC 9110 §2.5 and §6.2: a 1.x version this server does not know is
      // read as 1.1, the highest it knows; 2.0 and later get 505 (RFC 9110
      // §15.6.6). Anything else is for the parser to refuse.
      const std::size_t space = line.rfind(' ');
      const std::string_view version = space == std::string_view::npos ? line : line.substr(space + 1);
      if (version.size() == 8 && version.substr(0, 5) == "HTTP/" && version[6] == '.' && version[5] >= '0' &&
          version[5] <= '9' && version[7] >= '0' && version[7] <= '9') {
        if (version[5] >= '2') {
          // Before the fields are read: Turkish.
          Fail(http::status::http_version_not_supported, "http-version-not-supported",
               Pattern(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "Bu sunucu HTTP/1.1 konuşur: %1 desteklenmiyor."))
                   .arg(QString::fromLatin1(version))
                   .toStdString());
          return false;
        }
        if (version[5] == '1' && version[7] > '1') {
          head.append(line.substr(0, space + 1)).append("HTTP/1.1\r\n");
          continue;
        }
      }
    } else if (!line.empty() && IsBlank(line.front())) {
      // obs-fold (RFC 9112 §5.2). Unfolded, a framing field could be read
      // one way here and another by a proxy in front: refused, as nginx does
      // (in Turkish: the fields are not read yet).
      if (iequals(field, "Content-Length") || iequals(field, "Transfer-Encoding") || iequals(field, "Host")) {
        Fail(http::status::bad_request, "obsolete-line-folding",
             Pattern(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "Çok satıra bölünmüş %1 alanı kabul edilmez."))
                 .arg(QString::fromLatin1(field))
                 .toStdString());
        return false;
      }
    } else {
      field = line.substr(0, line.find(':'));
    }
    head.append(line).append("\r\n");
  }
  boost::system::error_code error;
  http::request_parser<http::string_body>& parser = request_->parser;
  const std::size_t used = parser.put(boost::asio::buffer(head), error);
  if (error && error != http::error::need_more) {
    FailParse(error.value());
    return false;
  }
  if (!parser.is_header_done() || used != head.size()) {
    // A whole head the parser cannot read: a request line it has no more
    // to look at.
    FailParse(static_cast<int>(http::error::bad_version));
    return false;
  }
  consumed_ += headBytes;
  return true;
}

void HttpExchange::CheckHead() {
  const auto& head = request_->parser.get();
  HttpRequest& request = request_->message;
  request.method = head.method();
  request.target = std::string(head.target());
  request_->version = head.version();
  std::size_t headerCount = 0;
  std::size_t headerBytes = 0;
  for (const auto& field : head) {
    ++headerCount;
    headerBytes += field.name_string().size() + field.value().size() + 4;  // "name: value\r\n"
    request.headers.insert(field.name(), field.name_string(), field.value());
  }
  // From here on every refusal is worded in the language the request asks
  // for: by Accept-Language, and by its dil parameter once its target is read.
  request_->fieldsRead = true;
  if (request.target.size() > limits_.maxTargetBytes) {
    Fail(http::status::uri_too_long, "uri-too-long", TargetTooLongMessage(limits_, AnswerLanguage()), "maxTargetBytes");
    return;
  }
  if (headerCount > limits_.maxHeaderCount || headerBytes > limits_.maxHeaderBytes) {
    Fail(http::status::request_header_fields_too_large, "headers-too-large",
         HeadersTooLargeMessage(limits_, AnswerLanguage()), "maxHeaderBytes");
    return;
  }
  // RFC 9112 §3.2: an HTTP/1.1 request names its host once; none, two, or
  // one that is no host is 400. HTTP/1.0 may leave it out.
  std::size_t hosts = 0;
  bool hostValid = true;
  for (auto [field, end] = request.headers.equal_range(http::field::host); field != end; ++field) {
    ++hosts;
    hostValid = hostValid && IsHostValue(field->value());
  }
  if (hosts > 1 || !hostValid || (hosts == 0 && head.version() >= 11)) {
    Fail(http::status::bad_request, "bad-host",
         hosts == 0 ? Text(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "HTTP/1.1 isteği Host alanı taşımalı."))
                    : Text(QT_TRANSLATE_NOOP("korvalin::HttpExchange",
                                             "Host alanı bir kez ve geçerli bir ad ya da adresle gelmeli.")));
    return;
  }
  // Conflicting lengths, or a length beside chunks, were refused by the
  // parser. What it lets through: a coding that is not chunked, which
  // leaves the body's end unknown, and codings this server does not decode.
  if (request.headers.count(http::field::transfer_encoding) > 0) {
    if (head.version() < 11) {
      Fail(http::status::bad_request, "ambiguous-framing",
           Text(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "HTTP/1.0 isteği Transfer-Encoding taşıyamaz.")));
      return;
    }
    const Coding coding = ReadTransferCoding(request.headers[http::field::transfer_encoding]);
    if (coding == Coding::NotLastChunked) {
      Fail(http::status::bad_request, "ambiguous-framing",
           Text(QT_TRANSLATE_NOOP("korvalin::HttpExchange",
                                  "Gövdenin sonu belirsiz: Transfer-Encoding'in son kodlaması chunked olmalı.")));
      return;
    }
    if (coding == Coding::Unsupported) {
      Fail(http::status::not_implemented, "unsupported-transfer-coding",
           Text(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "Bu sunucu chunked dışında bir aktarım kodlamasını çözmez.")));
      return;
    }
  }
  if (std::find(kKnownMethods.begin(), kKnownMethods.end(), request.method) == kKnownMethods.end()) {
    Fail(http::status::not_implemented, "unknown-method",
         Pattern(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "Bu sunucu %1 yöntemini bilmez."))
             .arg(QString::fromLatin1(head.method_string()))
             .toStdString());
    return;
  }
  if (!request.ParseTarget()) {
    Fail(http::status::bad_request, "bad-target",
         Pattern(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "İstenen adres bir yol değil: %1"))
             .arg(QString::fromStdString(request.target.substr(0, 100)))
             .toStdString());
    return;
  }
  const auto& parser = request_->parser;
  const bool hasBody = parser.chunked() || parser.content_length().value_or(0) > 0;
  if (std::optional<HttpResponse> answer = api_.AnswerHead(request, hasBody)) {
    // A body left unread would be taken for the next request.
    Respond(std::move(*answer), hasBody && !parser.is_done());
    return;
  }
  if (hasBody && consumed_ == input_.size() && iequals(request.headers[http::field::expect], "100-continue"))
    output_.append("HTTP/1.1 100 Continue\r\n\r\n");
}

void HttpExchange::FailParse(int error) {
  const auto code = static_cast<http::error>(error);
  if (code == http::error::header_limit) {
    // Over the head's bytes: a request line that has not ended is too long a
    // target (414); otherwise the header lines are too large (431).
    const std::string_view head = std::string_view(input_).substr(consumed_);
    const std::size_t lineEnd = head.find('\n');
    // The head is not read whole: Turkish.
    if (lineEnd == std::string_view::npos || lineEnd > limits_.maxTargetBytes + 64)
      Fail(http::status::uri_too_long, "uri-too-long", TargetTooLongMessage(limits_, AnswerLanguage()), "maxTargetBytes");
    else
      Fail(http::status::request_header_fields_too_large, "headers-too-large",
           HeadersTooLargeMessage(limits_, AnswerLanguage()), "maxHeaderBytes");
  } else if (code == http::error::body_limit) {
    // A length over the limit is found at the head's end, once the parser
    // holds its fields: the answer is in the language they ask for.
    if (request_ && !request_->fieldsRead) {
      const auto& head = request_->parser.get();
      HttpRequest asked;
      asked.target = std::string(head.target());
      asked.headers.set(http::field::accept_language, head[http::field::accept_language]);
      asked.ParseTarget();
      request_->language = RequestLanguage(asked);
    }
    Fail(http::status::payload_too_large, "body-too-large", BodyTooLargeMessage(limits_, AnswerLanguage()), "maxBodyBytes");
  } else if (code == http::error::bad_content_length || code == http::error::bad_transfer_encoding) {
    // Found by the parser in the head, before its fields are ours: Turkish.
    Fail(http::status::bad_request, "ambiguous-framing",
         Text(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "Gövdenin uzunluğu belirsiz: Content-Length ya bozuk, ya birden "
                                                          "çok, ya da Transfer-Encoding ile birlikte.")));
  } else if (request_ && request_->chunkLineTooLong) {
    Fail(http::status::bad_request, "bad-chunk", ChunkLineTooLongMessage(limits_, AnswerLanguage()), "maxHeaderBytes");
  } else if (code == http::error::bad_chunk || code == http::error::bad_chunk_extension) {
    Fail(http::status::bad_request, "bad-chunk", Text(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "Gövdenin parçaları (chunked) bozuk.")));
  } else {
    // A request line or a field the parser cannot read: Turkish.
    Fail(http::status::bad_request, "bad-request",
         Text(QT_TRANSLATE_NOOP("korvalin::HttpExchange", "İstek anlaşılamadı: bir HTTP isteği değil.")));
  }
}

void HttpExchange::Ended() {
  if (closing_) return;
  ended_ = true;
  Settle();
}

void HttpExchange::Drain() {
  draining_ = true;
  Settle();
}

void HttpExchange::TimedOut() {
  if (closing_) return;
  const Phase phase = CurrentPhase();
  if (phase == Phase::Idle) {
    closing_ = true;
    return;
  }
  // A head that has not come whole is answered in Turkish.
  Fail(http::status::request_timeout, "timeout",
       phase == Phase::Head ? HeadTimeoutMessage(limits_, AnswerLanguage()) : BodyTimeoutMessage(limits_, AnswerLanguage()),
       phase == Phase::Head ? "headTimeout" : "bodyTimeout");
}

void HttpExchange::Refuse(bool perAddress) {
  // Turned away before any request is read: in Turkish.
  HttpResponse busy =
      ErrorResponse(http::status::service_unavailable, "busy", BusyMessage(limits_, perAddress, Language::Turkish));
  busy.headers.set(http::field::retry_after, "1");
  busy.error = "busy";
  busy.limit = perAddress ? "maxConnectionsPerAddress" : "maxConnections";
  Respond(busy, true);
}

bool HttpExchange::AnswerLanguageKnown() const {
  return request_ && (request_->fieldsRead || request_->language);
}

Language HttpExchange::AnswerLanguage() const {
  if (!AnswerLanguageKnown()) return Language::Turkish;
  if (request_->fieldsRead) return RequestLanguage(request_->message);  // dil too, once the target is read
  return *request_->language;
}

std::string HttpExchange::Text(const char* text) const {
  return Pattern(text).toStdString();
}

QString HttpExchange::Pattern(const char* text) const {
  return TextIn(AnswerLanguage(), "korvalin::HttpExchange", text);
}

void HttpExchange::Fail(http::status status, const char* code, const std::string& message, std::string_view limit) {
  HttpResponse response = AnswerLanguageKnown() ? ErrorResponse(status, code, message, AnswerLanguage())
                                                : ErrorResponse(status, code, message);
  response.error = code;
  response.limit = limit;
  Respond(std::move(response), true);
}

void HttpExchange::Observed() {
  if (!observer_) return;
  AnswerRecord record;
  record.method = observation_.method;
  record.target = observation_.target;
  record.route = observation_.route;
  record.status = observation_.status;
  record.bytes = observation_.bytes;
  record.error = observation_.error;
  record.limit = observation_.limit;
  observer_(record);
}

void HttpExchange::Respond(HttpResponse response, bool close) {
  ++answered_;
  FramingContext context;
  context.commonHeaders = api_.CommonHeaders();
  context.tableETag = api_.TableETag();
  bool keepAlive = false;
  if (request_ && request_->headChecked) {
    const HttpRequest& request = request_->message;
    const auto& parser = request_->parser;
    context.head = request.method == http::verb::head;
    context.conditional = context.head || request.method == http::verb::get;
    context.ifNoneMatch = request.headers[http::field::if_none_match];
    context.acceptEncoding = request.headers[http::field::accept_encoding];
    keepAlive = parser.keep_alive();
    context.http10 = request_->version < 11;
    context.keepAlive10 = keepAlive && context.http10;
  }
  // While the server stops, the last request received gets the last answer.
  const bool lastWhileDraining = draining_ && consumed_ == input_.size();
  context.close = close || response.close || !keepAlive || answered_ >= limits_.keepAliveRequests || lastWhileDraining;
  Observation& seen = observation_;
  seen.target.clear();
  if (request_ && request_->headChecked) {
    seen.method = http::to_string(request_->message.method);
    if (observeTargets_) seen.target = request_->message.target;
    seen.route = api_.RouteName(request_->message.path);
  } else {
    seen.method = "-";
    seen.route = "-";
  }
  seen.error = response.error;
  seen.limit = response.limit;
  const std::size_t before = output_.size();
  FramedResponse framed = FrameResponse(std::move(response), context, output_);
  seen.status = framed.status;
  seen.bytes = output_.size() - before;
  stream_ = std::move(framed.rest);
  if (stream_) {
    closeAfterStream_ = framed.close;
  } else {
    closing_ = framed.close;
    Observed();
  }
  request_.reset();
}

}  // namespace korvalin

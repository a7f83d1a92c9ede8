#include "server/Api.h"

#include "i18n/Translations.h"
#include "lookup/TableDate.h"
#include "server/Favicon.h"
#include "server/OpenApi.h"
#include "common/Lines.h"
#include "lookup/AnswerJson.h"
#include "lookup/LineLookup.h"
#include "lookup/OutcomeWords.h"
#include "server/PlateService.h"
#include "server/RequestLog.h"
#include "server/WebPage.h"
#include "version/Version.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

namespace korvalin {

namespace {

constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kJsonLines[] = "application/jsonl; charset=utf-8";

// Prometheus's usual address; served only when metrics are turned on.
constexpr char kMetricsPath[] = "/metrics";

// A message of the API's in `language`.
std::string Text(Language language, const char* text) {
  return TextIn(language, "korvalin::Api", text).toStdString();
}

// One with %1 and the like to fill in.
QString Pattern(Language language, const char* text) {
  return TextIn(language, "korvalin::Api", text);
}

std::string Json(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// Leaves the status at HttpResponse's default; ErrorResponse sets its own afterwards.
HttpResponse Content(std::string body, const char* contentType) {
  HttpResponse response;
  response.contentType = contentType;
  response.body = std::move(body);
  return response;
}

std::string ErrorJson(const char* code, const std::string& message) {
  // Messages may echo request text such as the path; the JSON writer escapes quotes and control
  // characters in it.
  return Json(QJsonObject{{QStringLiteral("error"), QString::fromUtf8(code)},
                          {QStringLiteral("message"), QString::fromStdString(message)}});
}

// A batch is a text, one plate a line: as text/plain, or as the form type
// that curl's --data and --data-binary send by default (read as the text
// itself, not as form fields). No type at all is read as text too.
bool IsBatchType(std::string_view contentType) {
  // Without a ';' find gives npos and substr keeps the whole value. "Text/Plain ; charset=utf-8"
  // is cut to "Text/Plain ", loses its trailing blank and is lowered to "text/plain".
  std::string type(contentType.substr(0, contentType.find(';')));
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.pop_back();
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char above 0x7F can be.
  std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return type.empty() || type == "text/plain" || type == "application/x-www-form-urlencoded";
}

// The batch answers in JSON Lines (application/jsonl, which some clients
// still call application/x-ndjson) unless the client prefers one JSON array.
bool WantsJsonArray(std::string_view accept) {
  const double lines = std::max(AcceptWeight(accept, "application/jsonl"), AcceptWeight(accept, "application/x-ndjson"));
  return AcceptWeight(accept, "application/json") > lines;
}

const Api::Route* FindRoute(std::string_view path) {
  for (const Api::Route& route : Api::Routes())
    if (path == route.path) return &route;
  return nullptr;
}

}  // namespace

std::span<const Api::Route> Api::Routes() {
  using http::verb;
  // Path, method, handler, operation in the API document, answers from the table.
  static constexpr std::array routes{
      Route{"/", verb::get, &Api::AnswerPage, "", true},
      Route{"/stil.css", verb::get, &Api::AnswerStyle, "", true},
      Route{"/sorgu.js", verb::get, &Api::AnswerScript, "", true},
      Route{"/favicon.ico", verb::get, &Api::AnswerIcon, "", true},
      Route{"/api/v1/plaka", verb::get, &Api::AnswerPlate, "plakaSorgula", true},
      Route{"/api/v1/plakalar", verb::post, &Api::AnswerBatch, "plakalarSorgula", true},
      Route{"/api/v1/buro", verb::get, &Api::AnswerOffice, "buroSerileri", true},
      Route{"/api/v1/burolar", verb::get, &Api::AnswerOffices, "burolar", true},
      Route{"/api/v1/openapi.json", verb::get, &Api::AnswerDocument, "openapi", true},
      Route{"/saglik", verb::get, &Api::AnswerHealth, "saglik", false},
  };
  return routes;
}

std::string Api::AllowedMethods(const Route& route) {
  return route.method == http::verb::get ? "GET, HEAD, OPTIONS" : std::string(http::to_string(route.method)) + ", OPTIONS";
}

Language RequestLanguage(const HttpRequest& request) {
  if (const std::optional<std::string> named = request.Param("dil"))
    if (const std::optional<Language> language = LanguageNamed(*named)) return *language;
  return ChooseLanguageForAcceptLanguage(request.headers[http::field::accept_language]);
}

HttpResponse ErrorResponse(http::status status, const char* code, const std::string& message) {
  HttpResponse response = Content(ErrorJson(code, message), kJson);
  response.status = status;
  return response;
}

HttpResponse ErrorResponse(http::status status, const char* code, const std::string& message, Language language) {
  HttpResponse response = ErrorResponse(status, code, message);
  response.contentLanguage = LanguageTag(language);
  return response;
}

std::string_view LanguageTag(Language language) {
  return language == Language::English ? "en" : "tr";
}

Api::Api(const PlateService& service, ServerLimits limits, std::string allowedOrigin)
    : service_(service), limits_(limits), allowedOrigin_(std::move(allowedOrigin)) {
  commonHeaders_ =
      "Content-Security-Policy: default-src 'self'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'\r\n"
      "X-Content-Type-Options: nosniff\r\n"
      "Referrer-Policy: no-referrer\r\n";
  // One allowed origin is named on every answer, whatever the request: the
  // browser compares it with the page's own, and an answer the server gives
  // before it has read a request (503, 414, ...) carries it too. Its script
  // may read the validator, to ask again with If-None-Match.
  if (!allowedOrigin_.empty())
    commonHeaders_ += "Access-Control-Allow-Origin: " + allowedOrigin_ + "\r\nAccess-Control-Expose-Headers: ETag\r\n";
  tableETag_ = "W/\"" + std::string(kTableDate) + "-" + VersionNumber().toStdString() + "\"";
}

std::string_view Api::RouteName(std::string_view path) const {
  if (metrics_ && path == kMetricsPath) return kMetricsPath;
  const Route* route = FindRoute(path);
  return route ? route->path : "-";
}

std::optional<HttpResponse> Api::AnswerHead(const HttpRequest& request, bool hasBody) const {
  if (metrics_ && request.path == kMetricsPath &&
      (request.method == http::verb::get || request.method == http::verb::head) && !hasBody) {
    HttpResponse response = Content(metrics_->Text(), "text/plain; version=0.0.4; charset=utf-8");
    response.headers.set(http::field::cache_control, "no-store");
    return response;
  }
  // Looked up only for a refusal: most requests are answered without words.
  const auto language = [&request] { return RequestLanguage(request); };
  const Route* route = FindRoute(request.path);
  if (!route)
    return ErrorResponse(http::status::not_found, "not-found",
                         Pattern(language(), QT_TRANSLATE_NOOP("korvalin::Api", "Bu adreste bir şey yok: %1"))
                             .arg(QString::fromStdString(request.path))
                             .toStdString(),
                         language());
  if (request.method == http::verb::options) return AnswerOptions(*route);
  const bool get = route->method == http::verb::get;
  if (request.method != route->method && !(get && request.method == http::verb::head)) {
    const std::string allow = AllowedMethods(*route);
    HttpResponse refused = ErrorResponse(
        http::status::method_not_allowed, "method-not-allowed",
        Pattern(language(), QT_TRANSLATE_NOOP("korvalin::Api", "Bu adres yalnız %1 kabul eder."))
            .arg(QString::fromStdString(allow))
            .toStdString(),
        language());
    refused.headers.set(http::field::allow, allow);
    return refused;
  }
  if (!get) {
    if (!IsBatchType(request.headers[http::field::content_type]))
      return ErrorResponse(
          http::status::unsupported_media_type, "unsupported-media-type",
          Text(language(), QT_TRANSLATE_NOOP("korvalin::Api",
                                           "Plakalar düz metin olarak gönderilir (text/plain), satır başına bir plaka.")),
          language());
    return std::nullopt;  // the body comes next
  }
  if (hasBody)
    return ErrorResponse(http::status::bad_request, "unexpected-body",
                         Pattern(language(), QT_TRANSLATE_NOOP("korvalin::Api", "%1 isteği gövde taşımaz."))
                             .arg(QString::fromLatin1(http::to_string(request.method)))
                             .toStdString(),
                         language());
  return Dispatch(*route, request);
}

HttpResponse Api::Answer(const HttpRequest& request) const {
  return Dispatch(*FindRoute(request.path), request);
}

HttpResponse Api::Dispatch(const Route& route, const HttpRequest& request) const {
  HttpResponse response = (this->*route.handler)(request);
  response.fromTable = route.fromTable && response.status == http::status::ok;
  return response;
}

// RFC 9110 §9.3.7: the methods the address takes. When an origin is allowed
// this is also the browser's question before a cross-origin call (CORS), and
// says what that call may carry.
HttpResponse Api::AnswerOptions(const Route& route) const {
  HttpResponse response;
  response.status = http::status::no_content;
  response.headers.set(http::field::allow, AllowedMethods(route));
  if (!allowedOrigin_.empty()) {
    response.headers.set(http::field::access_control_allow_methods,
                         route.method == http::verb::get ? "GET, HEAD" : http::to_string(route.method));
    response.headers.set(http::field::access_control_allow_headers, kAllowedRequestHeaders);
    response.headers.set(http::field::access_control_max_age, "600");
  }
  return response;
}

HttpResponse Api::AnswerPage(const HttpRequest& request) const {
  PageModel page;
  page.language = RequestLanguage(request);
  // Named in the address, the language stays with the form's next query.
  const std::optional<std::string> named = request.Param("dil");
  page.languageNamed = named && LanguageNamed(*named);
  HttpResponse response;
  if (const std::optional<std::string> plate = request.Param("plaka")) {
    if (!IsUtf8(*plate)) {
      response.status = http::status::bad_request;
      page.error = PageError::PlateNotUtf8;
    } else {
      page.plate = *plate;
      page.answer = service_.Answer(QString::fromStdString(PlateToLookUp(*plate)));
    }
  }
  response.contentType = "text/html; charset=utf-8";
  response.contentLanguage = page.language == Language::English ? "en" : "tr";
  response.body = RenderPage(page);
  return response;
}

HttpResponse Api::AnswerStyle(const HttpRequest&) const {
  return Content(std::string(PageStyle()), "text/css; charset=utf-8");
}

HttpResponse Api::AnswerScript(const HttpRequest&) const {
  return Content(std::string(PageScript()), "text/javascript; charset=utf-8");
}

HttpResponse Api::AnswerIcon(const HttpRequest&) const {
  return Content(std::string(FaviconIco()), "image/x-icon");
}

HttpResponse Api::AnswerDocument(const HttpRequest& request) const {
  const Language language = RequestLanguage(request);
  HttpResponse response = Content(std::string(OpenApiDocument(language)), kJson);
  response.contentLanguage = LanguageTag(language);
  return response;
}

HttpResponse Api::AnswerPlate(const HttpRequest& request) const {
  const std::optional<std::string> plate = request.Param("q");
  if (!plate) {
    const Language language = RequestLanguage(request);
    return ErrorResponse(
        http::status::bad_request, "missing-query",
        Text(language, QT_TRANSLATE_NOOP("korvalin::Api", "q parametresi gerekli, örneğin /api/v1/plaka?q=34%20ABC%2012")),
        language);
  }
  // Bytes that are not UTF-8 are an answer too ("invalid-text"), as in a
  // batch and on the command line.
  const std::unique_ptr<LineLookup> lookup = service_.NewLookup();
  const LineAnswer answer = lookup->Answer(*plate);
  if (metrics_) metrics_->CountOutcome(OutcomeName(answer.outcome()));
  return Content(JsonAnswer(answer), kJson);
}

HttpResponse Api::AnswerBatch(const HttpRequest& request) const {
  std::string_view body = request.body;
  // A byte-order mark before the first plate (a file saved by a Windows
  // editor) is no part of it, as at the start of the command line's input;
  // anywhere else it is a character of its line.
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (body.starts_with(kMark)) body.remove_prefix(kMark.size());
  // One plate a line; a final newline ends the last line and opens none.
  std::size_t lines = 0;
  ForEachLine(body, [&lines](std::string_view) { ++lines; });
  if (lines > limits_.maxBatchLines) {
    const Language language = RequestLanguage(request);
    HttpResponse refused = ErrorResponse(http::status::payload_too_large, "too-many-lines",
                                         TooManyLinesMessage(limits_, language), language);
    refused.error = "too-many-lines";
    refused.limit = "maxBatchLines";
    return refused;
  }
  // Answered as the client takes the answers: a long batch is never held
  // whole, only the plates and the piece being sent. One JSON array is
  // formed the same way: "[", the answers between commas, "]". Every line
  // is answered, one that is not text as "invalid-text", as the command
  // line answers it; one lookup serves the whole batch.
  const bool array = WantsJsonArray(request.headers[http::field::accept]);
  HttpResponse response;
  response.contentType = array ? kJson : kJsonLines;
  response.headers.set(http::field::vary, "Accept");
  struct Batch {
    std::string text;
    std::string_view rest;
    std::unique_ptr<LineLookup> lookup;
    bool answered = false;  // an answer has been written
  };
  auto batch = std::make_shared<Batch>();
  batch->text.assign(body);
  batch->rest = batch->text;
  batch->lookup = service_.NewLookup();
  response.pieces = [this, batch, array](std::string& out, std::size_t want) {
    std::string_view& rest = batch->rest;
    while (!rest.empty() && out.size() < want) {
      const std::size_t end = rest.find('\n');
      const std::string_view line = WithoutLineEnd(rest.substr(0, end));
      rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
      if (array) out.push_back(batch->answered ? ',' : '[');
      batch->answered = true;
      const LineAnswer answer = batch->lookup->Answer(line);
      if (metrics_) metrics_->CountOutcome(OutcomeName(answer.outcome()));
      AppendJsonAnswer(out, answer);
      if (!array) out.push_back('\n');
    }
    const bool more = !rest.empty();
    if (array && !more) out.append(batch->answered ? "]" : "[]");
    return more;
  };
  return response;
}

// The health answer's body, for a server serving or stopping; the same for
// every request, so it is written once.
const std::string& HealthJson(bool draining) {
  const auto body = [](const QString& status) {
    return Json(QJsonObject{{QStringLiteral("status"), status},
                            {QStringLiteral("version"), VersionNumber()},
                            {QStringLiteral("table_date"), QString::fromLatin1(kTableDate)}});
  };
  static const std::string serving = body(QStringLiteral("ok"));
  static const std::string stopping = body(QStringLiteral("draining"));
  return draining ? stopping : serving;
}

HttpResponse Api::AnswerHealth(const HttpRequest&) const {
  const bool draining = draining_;
  HttpResponse response = Content(HealthJson(draining), kJson);
  response.headers.set(http::field::cache_control, "no-store");
  if (draining) response.status = http::status::service_unavailable;
  return response;
}

HttpResponse Api::AnswerOffice(const HttpRequest& request) const {
  const Language language = RequestLanguage(request);
  const std::optional<std::string> name = request.Param("ad");
  if (!name)
    return ErrorResponse(
        http::status::bad_request, "missing-name",
        Text(language, QT_TRANSLATE_NOOP("korvalin::Api", "ad parametresi gerekli, örneğin /api/v1/buro?ad=kadıköy")),
        language);
  if (!IsUtf8(*name))
    return ErrorResponse(
        http::status::bad_request, "invalid-utf8",
        Text(language, QT_TRANSLATE_NOOP("korvalin::Api", "ad geçerli bir metin değil: UTF-8 olmayan bayt var.")),
        language);
  const QString text = QString::fromStdString(*name);
  if (const std::optional<std::string> office = service_.OfficeJson(text)) return Content(*office, kJson);
  const QStringList closest = service_.ClosestOffices(text);
  const QString message =
      closest.isEmpty()
          ? Pattern(language, QT_TRANSLATE_NOOP("korvalin::Api", "Böyle bir büro yok: %1.")).arg(text)
          : Pattern(language, QT_TRANSLATE_NOOP("korvalin::Api", "Böyle bir büro yok: %1. En yakınları: %2."))
                .arg(text, closest.join(QStringLiteral(", ")));
  return ErrorResponse(http::status::not_found, "unknown-office", message.toStdString(), language);
}

HttpResponse Api::AnswerOffices(const HttpRequest&) const {
  return Content(service_.OfficesJson(), kJson);
}

}  // namespace korvalin

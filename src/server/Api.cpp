#include "server/Api.h"

#include "lookup/TableDate.h"
#include "server/Favicon.h"
#include "server/OpenApi.h"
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
constexpr char kJsonLines[] = "application/x-ndjson; charset=utf-8";

struct Route {
  const char* path;
  const char* method;  // GET routes answer HEAD as well
};

constexpr std::array kRoutes{
    Route{"/", "GET"},
    Route{"/stil.css", "GET"},
    Route{"/sorgu.js", "GET"},
    Route{"/favicon.ico", "GET"},
    Route{"/saglik", "GET"},
    Route{"/api/v1/plaka", "GET"},
    Route{"/api/v1/plakalar", "POST"},
    Route{"/api/v1/buro", "GET"},
    Route{"/api/v1/burolar", "GET"},
    Route{"/api/v1/openapi.json", "GET"},
};

const Route* FindRoute(std::string_view path) {
  for (const Route& route : kRoutes)
    if (path == route.path) return &route;
  return nullptr;
}

// Prometheus's usual address; served only when metrics are turned on.
constexpr char kMetricsPath[] = "/metrics";

bool IsApiPath(const std::string& path) {
  return path.rfind("/api/", 0) == 0;
}

std::string Json(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

HttpResponse Content(std::string body, const char* contentType) {
  HttpResponse response;
  response.contentType = contentType;
  response.body = std::move(body);
  return response;
}

// A batch is a text, one plate a line: as text/plain, or as the form type
// that curl's --data and --data-binary send by default (read as the text
// itself, not as form fields). No type at all is read as text too.
bool IsBatchType(std::string_view contentType) {
  std::string type(contentType.substr(0, contentType.find(';')));
  while (!type.empty() && (type.back() == ' ' || type.back() == '\t')) type.pop_back();
  std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return type.empty() || type == "text/plain" || type == "application/x-www-form-urlencoded";
}

}  // namespace

std::string ErrorJson(const char* code, const std::string& message) {
  return Json(QJsonObject{{QStringLiteral("error"), QString::fromUtf8(code)},
                          {QStringLiteral("message"), QString::fromStdString(message)}});
}

HttpResponse ErrorResponse(int status, const char* code, const std::string& message) {
  HttpResponse response = Content(ErrorJson(code, message), kJson);
  response.status = status;
  return response;
}

Api::Api(const PlateService& service, ServerLimits limits, std::string allowedOrigin)
    : service_(service), limits_(limits), allowedOrigin_(std::move(allowedOrigin)) {
  commonHeaders_ =
      "Content-Security-Policy: default-src 'self'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'\r\n"
      "X-Content-Type-Options: nosniff\r\n"
      "Referrer-Policy: no-referrer\r\n";
  // One allowed origin is named on every answer, whatever the request: the
  // browser compares it with the page's own, and an answer the server gives
  // before it has read a request (503, 414, ...) carries it too.
  if (!allowedOrigin_.empty()) commonHeaders_ += "Access-Control-Allow-Origin: " + allowedOrigin_ + "\r\n";
  tableETag_ = "W/\"" + std::string(kTableDate) + "-" + VersionNumber().toStdString() + "\"";
}

std::string_view Api::RouteName(std::string_view path) const {
  if (metrics_ && path == kMetricsPath) return kMetricsPath;
  const Route* route = FindRoute(path);
  return route ? route->path : "-";
}

std::optional<HttpResponse> Api::AnswerHead(const HttpRequest& request, bool hasBody) const {
  if (metrics_ && request.path == kMetricsPath && (request.method == "GET" || request.method == "HEAD") && !hasBody) {
    HttpResponse response = Content(metrics_->Text(), "text/plain; version=0.0.4; charset=utf-8");
    response.headers.Add("Cache-Control", "no-store");
    return response;
  }
  const Route* route = FindRoute(request.path);
  if (!route) return ErrorResponse(404, "not-found", "Bu adreste bir şey yok: " + request.path);
  const bool get = route->method == std::string_view("GET");
  const bool allowed = request.method == route->method || (get && request.method == "HEAD");
  if (!allowed) {
    const std::string allow = get ? "GET, HEAD" : route->method;
    if (request.method == "OPTIONS" && !allowedOrigin_.empty() && IsApiPath(request.path)) {
      HttpResponse preflight;  // the browser's question before a cross-origin call
      preflight.status = 204;
      preflight.headers.Add("Access-Control-Allow-Methods", allow);
      preflight.headers.Add("Access-Control-Allow-Headers", "Content-Type");
      preflight.headers.Add("Access-Control-Max-Age", "600");
      return preflight;
    }
    HttpResponse refused = ErrorResponse(405, "method-not-allowed", "Bu adres yalnız " + allow + " kabul eder.");
    refused.headers.Add("Allow", allow);
    return refused;
  }
  if (!get) {
    if (!IsBatchType(request.headers.Get("Content-Type")))
      return ErrorResponse(415, "unsupported-media-type",
                           "Plakalar düz metin olarak gönderilir (text/plain), satır başına bir plaka.");
    return std::nullopt;  // the body comes next
  }
  if (hasBody) return ErrorResponse(400, "unexpected-body", request.method + " isteği gövde taşımaz.");
  return AnswerRoute(request);
}

HttpResponse Api::Answer(const HttpRequest& request) const {
  return AnswerRoute(request);
}

HttpResponse Api::AnswerRoute(const HttpRequest& request) const {
  const std::string& path = request.path;
  if (path == "/api/v1/plakalar") return AnswerBatch(request);
  if (path == "/saglik") return AnswerHealth();
  if (path == "/api/v1/plaka") return AnswerPlate(request);
  if (path == "/api/v1/buro") return AnswerOffice(request);

  HttpResponse response;
  if (path == "/") {
    response = AnswerPage(request);
  } else if (path == "/stil.css") {
    response = Content(std::string(PageStyle()), "text/css; charset=utf-8");
  } else if (path == "/sorgu.js") {
    response = Content(std::string(PageScript()), "text/javascript; charset=utf-8");
  } else if (path == "/favicon.ico") {
    response = Content(std::string(FaviconIco()), "image/x-icon");
  } else if (path == "/api/v1/burolar") {
    response = Content(service_.OfficesJson(), kJson);
  } else {
    response = Content(std::string(OpenApiDocument()), kJson);
  }
  response.fromTable = response.status == 200;
  return response;
}

HttpResponse Api::AnswerPage(const HttpRequest& request) const {
  PageModel page;
  HttpResponse response;
  if (const std::optional<std::string> plate = request.Param("plaka")) {
    if (!IsUtf8(*plate)) {
      response.status = 400;
      page.error = "Plaka geçerli bir metin değil (UTF-8 olmayan bayt).";
    } else {
      page.plate = *plate;
      page.answer = service_.Answer(QString::fromStdString(PlateToLookUp(*plate)));
    }
  }
  response.contentType = "text/html; charset=utf-8";
  response.body = RenderPage(page);
  return response;
}

HttpResponse Api::AnswerPlate(const HttpRequest& request) const {
  const std::optional<std::string> plate = request.Param("q");
  if (!plate) return ErrorResponse(400, "missing-query", "q parametresi gerekli, örneğin /api/v1/plaka?q=34%20ABC%2012");
  if (!IsUtf8(*plate)) return ErrorResponse(400, "invalid-utf8", "q geçerli bir metin değil: UTF-8 olmayan bayt var.");
  HttpResponse response = Content(service_.AnswerJson(*plate), kJson);
  response.fromTable = true;
  return response;
}

HttpResponse Api::AnswerBatch(const HttpRequest& request) const {
  const std::string_view body = request.body;
  if (!IsUtf8(body)) return ErrorResponse(400, "invalid-utf8", "Gövde geçerli bir metin değil: UTF-8 olmayan bayt var.");
  // One plate a line; a final newline ends the last line and opens none.
  std::size_t lines = static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n'));
  if (!body.empty() && body.back() != '\n') ++lines;
  if (lines > limits_.maxBatchLines) {
    HttpResponse refused = ErrorResponse(413, "too-many-lines", TooManyLinesMessage(limits_));
    refused.error = "too-many-lines";
    refused.limit = "maxBatchLines";
    return refused;
  }
  // Answered as the client takes the answers: a long batch is never held
  // whole, only the plates and the piece being sent.
  HttpResponse response;
  response.contentType = kJsonLines;
  response.pieces = [this, body = request.body, start = std::size_t{0}](std::string& out, std::size_t want) mutable {
    while (start < body.size() && out.size() < want) {
      std::size_t end = body.find('\n', start);
      if (end == std::string::npos) end = body.size();
      std::string_view line = std::string_view(body).substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      out.append(service_.AnswerJson(line)).push_back('\n');
      start = end + 1;
    }
    return start < body.size();
  };
  response.fromTable = true;
  return response;
}

HttpResponse Api::AnswerHealth() const {
  const bool draining = draining_;
  HttpResponse response =
      Content(Json(QJsonObject{{QStringLiteral("status"), draining ? QStringLiteral("draining") : QStringLiteral("ok")},
                               {QStringLiteral("version"), VersionNumber()},
                               {QStringLiteral("table_date"), QString::fromLatin1(kTableDate)}}),
              kJson);
  response.headers.Add("Cache-Control", "no-store");
  if (draining) response.status = 503;
  return response;
}

HttpResponse Api::AnswerOffice(const HttpRequest& request) const {
  const std::optional<std::string> name = request.Param("ad");
  if (!name) return ErrorResponse(400, "missing-name", "ad parametresi gerekli, örneğin /api/v1/buro?ad=kadıköy");
  if (!IsUtf8(*name)) return ErrorResponse(400, "invalid-utf8", "ad geçerli bir metin değil: UTF-8 olmayan bayt var.");
  const QString text = QString::fromStdString(*name);
  if (const std::optional<std::string> office = service_.OfficeJson(text)) {
    HttpResponse response = Content(*office, kJson);
    response.fromTable = true;
    return response;
  }
  const QStringList closest = service_.ClosestOffices(text);
  return ErrorResponse(404, "unknown-office",
                       "Böyle bir büro yok: " + *name +
                           (closest.isEmpty() ? std::string(".")
                                              : ". En yakınları: " + closest.join(QStringLiteral(", ")).toStdString() + "."));
}

}  // namespace korvalin

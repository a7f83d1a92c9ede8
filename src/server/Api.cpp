#include "server/Api.h"

#include "server/OpenApi.h"
#include "server/PlateService.h"
#include "server/RequestProgress.h"
#include "server/WebPage.h"
#include "version/Version.h"

#include <httplib.h>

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
    Route{"/saglik", "GET"},
    Route{"/api/v1/plaka", "GET"},
    Route{"/api/v1/plakalar", "POST"},
    Route{"/api/v1/buro", "GET"},
    Route{"/api/v1/burolar", "GET"},
    Route{"/api/v1/openapi.json", "GET"},
};

const Route* FindRoute(const std::string& path) {
  for (const Route& route : kRoutes)
    if (path == route.path) return &route;
  return nullptr;
}

bool IsApiPath(const std::string& path) {
  return path.rfind("/api/", 0) == 0;
}

// Headers the library adds to a request for its handlers; not sent by the client.
bool IsLibraryHeader(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

std::string Json(const QJsonObject& object) {
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

bool HasBody(const httplib::Request& req) {
  return req.has_header("Transfer-Encoding") ||
         (req.has_header("Content-Length") && req.get_header_value("Content-Length") != "0");
}

std::string Kib(std::size_t bytes) {
  if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
  return std::to_string(bytes / 1024) + " KiB";
}

}  // namespace

std::string Api::ErrorJson(const char* code, const std::string& message) {
  return Json(QJsonObject{{QStringLiteral("error"), QString::fromUtf8(code)},
                          {QStringLiteral("message"), QString::fromStdString(message)}});
}

void SetError(httplib::Response& res, int status, const char* code, const std::string& message) {
  res.status = status;
  res.set_content(Api::ErrorJson(code, message), kJson);
}

Api::Api(const PlateService& service, ServerLimits limits, std::string allowedOrigin)
    : service_(service), limits_(limits), allowedOrigin_(std::move(allowedOrigin)) {}

void Api::Install(httplib::Server& server) const {
  server.set_default_headers({
      {"Content-Security-Policy", "default-src 'self'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'"},
      {"X-Content-Type-Options", "nosniff"},
      {"Referrer-Policy", "no-referrer"},
  });
  server.set_payload_max_length(limits_.maxBodyBytes);
  server.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    return AnswerHead(req, res) ? httplib::Server::HandlerResponse::Handled
                                : httplib::Server::HandlerResponse::Unhandled;
  });
  // Requests with a body are routed once it is read (or refused: 413).
  const auto route = [this](const httplib::Request& req, httplib::Response& res) { AnswerRoute(req, res); };
  server.Post(".*", route);
  server.Put(".*", route);
  server.Patch(".*", route);
  server.Delete(".*", route);
  server.set_error_handler([this](const httplib::Request& req, httplib::Response& res) {
    FillError(req, res);
  });
  server.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
    SetError(res, 500, "internal", "Sunucuda beklenmeyen bir hata oldu.");
  });
}

bool Api::AnswerHead(const httplib::Request& req, httplib::Response& res) const {
  // No partial answers: the library would cut a JSON body (an error's too)
  // to the asked range. The request is the library's own, writable object.
  const_cast<httplib::Request&>(req).ranges.clear();
  std::size_t count = 0;
  std::size_t bytes = 0;
  for (const auto& [name, value] : req.headers) {
    if (IsLibraryHeader(name)) continue;
    ++count;
    bytes += name.size() + value.size() + 4;  // "name: value\r\n"
  }
  if (count > limits_.maxHeaderCount || bytes > limits_.maxHeaderBytes) {
    if (RequestProgress* progress = CurrentRequestProgress(); progress && HasBody(req)) progress->closeAfter = true;
    SetError(res, 431, "headers-too-large",
             "İstek başlıkları çok büyük: en çok " + std::to_string(limits_.maxHeaderCount) + " başlık ve " +
                 Kib(limits_.maxHeaderBytes) + ".");
    return true;
  }
  // The library reads the body of these methods before their handler runs.
  if (req.method == "POST" || req.method == "PUT" || req.method == "PATCH" || req.method == "DELETE") return false;
  // Any other method's body would stay unread on the connection.
  if (HasBody(req)) {
    if (RequestProgress* progress = CurrentRequestProgress()) progress->closeAfter = true;
    SetError(res, 400, "unexpected-body", req.method + " isteği gövde taşımaz.");
    return true;
  }
  return AnswerRoute(req, res);
}

bool Api::AnswerRoute(const httplib::Request& req, httplib::Response& res) const {
  AddCors(req, res);
  const Route* route = FindRoute(req.path);
  if (!route) {
    SetError(res, 404, "not-found", "Bu adreste bir şey yok: " + req.path);
    return true;
  }
  const bool get = route->method == std::string_view("GET");
  const bool allowed = req.method == route->method || (get && req.method == "HEAD");
  if (!allowed) {
    const std::string allow = get ? "GET, HEAD" : route->method;
    if (req.method == "OPTIONS" && !allowedOrigin_.empty() && IsApiPath(req.path)) {
      res.status = 204;  // the browser's preflight for a cross-origin call
      res.set_header("Access-Control-Allow-Methods", allow);
      res.set_header("Access-Control-Allow-Headers", "Content-Type");
      res.set_header("Access-Control-Max-Age", "600");
      return true;
    }
    res.set_header("Allow", allow);
    SetError(res, 405, "method-not-allowed", "Bu adres yalnız " + allow + " kabul eder.");
    return true;
  }
  if (req.path == "/api/v1/plakalar") {
    AnswerBatch(req, res);
    return true;
  }

  if (req.path == "/") {
    AnswerPage(req, res);
  } else if (req.path == "/stil.css") {
    res.set_content(std::string(PageStyle()), "text/css; charset=utf-8");
    res.set_header("Cache-Control", "max-age=3600");
  } else if (req.path == "/sorgu.js") {
    res.set_content(std::string(PageScript()), "text/javascript; charset=utf-8");
    res.set_header("Cache-Control", "max-age=3600");
  } else if (req.path == "/saglik") {
    AnswerHealth(res);
  } else if (req.path == "/api/v1/plaka") {
    AnswerPlate(req, res);
  } else if (req.path == "/api/v1/buro") {
    AnswerOffice(req, res);
  } else if (req.path == "/api/v1/burolar") {
    AnswerOffices(res);
  } else if (req.path == "/api/v1/openapi.json") {
    res.set_content(std::string(OpenApiDocument()), kJson);
  }
  return true;
}

void Api::AddCors(const httplib::Request& req, httplib::Response& res) const {
  if (allowedOrigin_.empty() || !IsApiPath(req.path)) return;
  res.set_header("Vary", "Origin");
  if (req.get_header_value("Origin") == allowedOrigin_)
    res.set_header("Access-Control-Allow-Origin", allowedOrigin_);
}

void Api::AnswerPage(const httplib::Request& req, httplib::Response& res) const {
  PageModel page;
  page.tableDate = service_.TableDate();
  if (req.has_param("plaka")) {
    const std::string plate = req.get_param_value("plaka");
    if (!IsUtf8(plate)) {
      res.status = 400;
      page.error = "Plaka geçerli bir metin değil (UTF-8 olmayan bayt).";
    } else {
      page.plate = plate;
      page.answer = service_.Answer(QString::fromStdString(PlateToLookUp(plate)));
    }
  }
  res.set_content(RenderPage(page), "text/html; charset=utf-8");
}

void Api::AnswerPlate(const httplib::Request& req, httplib::Response& res) const {
  if (!req.has_param("q")) {
    SetError(res, 400, "missing-query", "q parametresi gerekli, örneğin /api/v1/plaka?q=34%20ABC%2012");
    return;
  }
  const std::string plate = req.get_param_value("q");
  if (!IsUtf8(plate)) {
    SetError(res, 400, "invalid-utf8", "q geçerli bir metin değil: UTF-8 olmayan bayt var.");
    return;
  }
  res.set_content(service_.AnswerJson(plate), kJson);
}

void Api::AnswerBatch(const httplib::Request& req, httplib::Response& res) const {
  const std::string_view body = req.body;
  if (!IsUtf8(body)) {
    SetError(res, 400, "invalid-utf8", "Gövde geçerli bir metin değil: UTF-8 olmayan bayt var.");
    return;
  }
  // One plate a line; a final newline ends the last line and opens none.
  std::size_t lines = std::count(body.begin(), body.end(), '\n');
  if (!body.empty() && body.back() != '\n') ++lines;
  if (lines > limits_.maxBatchLines) {
    SetError(res, 413, "too-many-lines",
             "Bir istekte en çok " + std::to_string(limits_.maxBatchLines) + " plaka sorulabilir.");
    return;
  }
  std::string out;
  std::size_t start = 0;
  while (start < body.size()) {
    std::size_t end = body.find('\n', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view line = body.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.append(service_.AnswerJson(line)).push_back('\n');
    start = end + 1;
  }
  res.set_content(out, kJsonLines);
}

void Api::AnswerHealth(httplib::Response& res) const {
  res.set_header("Cache-Control", "no-store");
  res.set_content(Json(QJsonObject{{QStringLiteral("status"), QStringLiteral("ok")},
                                   {QStringLiteral("version"), VersionNumber()},
                                   {QStringLiteral("table_date"), QString::fromStdString(service_.TableDate())}}),
                  kJson);
}

void Api::AnswerOffice(const httplib::Request& req, httplib::Response& res) const {
  if (!req.has_param("ad")) {
    SetError(res, 400, "missing-name", "ad parametresi gerekli, örneğin /api/v1/buro?ad=kadıköy");
    return;
  }
  const std::string name = req.get_param_value("ad");
  if (!IsUtf8(name)) {
    SetError(res, 400, "invalid-utf8", "ad geçerli bir metin değil: UTF-8 olmayan bayt var.");
    return;
  }
  const QString text = QString::fromStdString(name);
  if (const std::optional<std::string> office = service_.OfficeJson(text)) {
    res.set_content(*office, kJson);
    return;
  }
  const QStringList closest = service_.ClosestOffices(text);
  SetError(res, 404, "unknown-office",
           "Böyle bir büro yok: " + name +
               (closest.isEmpty() ? std::string(".") : ". En yakınları: " + closest.join(QStringLiteral(", ")).toStdString() + "."));
}

void Api::AnswerOffices(httplib::Response& res) const {
  res.set_content(service_.OfficesJson(), kJson);
}

void Api::FillError(const httplib::Request& req, httplib::Response& res) const {
  if (!res.body.empty()) return;  // answered here already
  const RequestProgress* progress = CurrentRequestProgress();
  if (progress && progress->timedOut) {
    res.status = 408;
    res.set_header("Connection", "close");
    SetError(res, 408, "timeout", "İstek zamanında gelmedi; bağlantı kapatılıyor.");
    return;
  }
  // The library sets the path only once the request line has been read whole.
  if (res.status == 400 && progress && !progress->headComplete && !req.path.empty()) {
    // The request line was read but its headers were not: too long a
    // header line, or past the head's byte budget.
    SetError(res, 431, "headers-too-large",
             "İstek başlıkları çok büyük: en çok " + std::to_string(limits_.maxHeaderCount) + " başlık ve " +
                 Kib(limits_.maxHeaderBytes) + ".");
    return;
  }
  switch (res.status) {
    case 413: SetError(res, 413, "body-too-large", "İstek gövdesi çok büyük: en çok " + Kib(limits_.maxBodyBytes) + "."); break;
    case 414: SetError(res, 414, "uri-too-long", "Adres çok uzun: en çok 8 KiB."); break;
    case 404: SetError(res, 404, "not-found", "Bu adreste bir şey yok."); break;
    case 400: SetError(res, 400, "bad-request", "İstek anlaşılamadı."); break;
    default: SetError(res, res.status, "error", "İstek yanıtlanamadı."); break;
  }
}

}  // namespace korvalin

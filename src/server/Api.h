#pragma once

#include "i18n/Language.h"
#include "server/HttpMessage.h"
#include "server/ServerLimits.h"

#include <atomic>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvalin {

class PlateService;
class ServerMetrics;

// The server's addresses: the API under /api/v1, the health check, the web
// page with its style, script and icon, and a JSON error with a message in
// the request's language for everything else. Knows nothing of connections or framing;
// nothing is ever read from disk.
class Api {
public:
  using Handler = HttpResponse (Api::*)(const HttpRequest&) const;

  // One address: the method it takes, what answers it, and its part of the
  // API document. Dispatch, HEAD, OPTIONS, 405 and the document
  // (OpenApi.cpp) are all made from the table of these (Routes()).
  struct Route {
    std::string_view path;
    http::verb method;  // a GET route answers HEAD as well
    Handler handler;
    // The operation's name in the document, and the key of its hand-written
    // part in openapi/operations.json; empty for the page and its files,
    // which are for people and outside the API document.
    std::string_view operation;
    // Its 200 answer depends only on the table and the program: it carries
    // the table's validator and a cache lifetime, and a GET with that
    // validator in If-None-Match gets 304.
    bool fromTable;
  };

  // Every address, in the order the document lists them.
  static std::span<const Route> Routes();
  // The methods a route takes, as Allow names them: "GET, HEAD, OPTIONS".
  static std::string AllowedMethods(const Route& route);
  // The request headers a page of the allowed origin may send (CORS).
  static constexpr char kAllowedRequestHeaders[] = "Accept, Accept-Language, Content-Type, If-None-Match";

  // `allowedOrigin`: the one web origin that may call the API from a browser
  // (CORS); empty for none.
  Api(const PlateService& service, ServerLimits limits, std::string allowedOrigin);

  // Serves `metrics` at /metrics (Prometheus's text format); without this
  // call there is no such address.
  void ServeMetrics(ServerMetrics* metrics) { metrics_ = metrics; }
  // The server has begun to stop: the health answer says so (503), so that
  // a load balancer sends no new request here.
  void BeginDraining() const { draining_ = true; }

  // The answer due once the head of `request` has arrived, or null when it
  // needs the body first (the batch). `hasBody`: the request announced one.
  std::optional<HttpResponse> AnswerHead(const HttpRequest& request, bool hasBody) const;
  // The answer to a whole request whose head AnswerHead let through.
  HttpResponse Answer(const HttpRequest& request) const;

  // The route a path reaches, for logs and metrics ("-" for none): never
  // the query, which holds the plate asked.
  std::string_view RouteName(std::string_view path) const;

  // Header lines ("Name: value\r\n") due on every answer, errors included:
  // the security headers and, when an origin is allowed, its CORS headers.
  const std::string& CommonHeaders() const { return commonHeaders_; }
  // The validator of every answer made from the table: it changes with the
  // table and with the program.
  const std::string& TableETag() const { return tableETag_; }

private:
  HttpResponse Dispatch(const Route& route, const HttpRequest& request) const;
  HttpResponse AnswerOptions(const Route& route) const;

  HttpResponse AnswerPage(const HttpRequest& request) const;
  HttpResponse AnswerStyle(const HttpRequest& request) const;
  HttpResponse AnswerScript(const HttpRequest& request) const;
  HttpResponse AnswerIcon(const HttpRequest& request) const;
  HttpResponse AnswerHealth(const HttpRequest& request) const;
  HttpResponse AnswerPlate(const HttpRequest& request) const;
  HttpResponse AnswerBatch(const HttpRequest& request) const;
  HttpResponse AnswerOffice(const HttpRequest& request) const;
  HttpResponse AnswerOffices(const HttpRequest& request) const;
  HttpResponse AnswerDocument(const HttpRequest& request) const;

  const PlateService& service_;
  ServerLimits limits_;
  std::string allowedOrigin_;
  ServerMetrics* metrics_ = nullptr;  // counts answers too, from any thread
  mutable std::atomic<bool> draining_{false};
  std::string commonHeaders_;
  std::string tableETag_;
};

// The language a request's texts are answered in: the one its `dil`
// parameter names ("en", "tr"), else the one its Accept-Language prefers;
// Turkish when neither says.
Language RequestLanguage(const HttpRequest& request);

// An error answer: `status` and a JSON body {"error":CODE,"message":TEXT}.
HttpResponse ErrorResponse(http::status status, const char* code, const std::string& message);
// The same with a message worded in `language`, which the answer names
// (Content-Language); the code is the same in every language.
HttpResponse ErrorResponse(http::status status, const char* code, const std::string& message, Language language);

// "tr", "en": the language's tag as Content-Language carries it.
std::string_view LanguageTag(Language language);

}  // namespace korvalin

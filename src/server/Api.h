#pragma once

#include "server/HttpMessage.h"
#include "server/ServerLimits.h"

#include <atomic>
#include <optional>
#include <string>

namespace korvalin {

class PlateService;
class ServerMetrics;

// The server's addresses: the API under /api/v1, the health check, the web
// page with its style, script and icon, and a JSON error with a Turkish
// message for everything else. Knows nothing of connections or framing;
// nothing is ever read from disk.
class Api {
public:
  // `allowedOrigin`: the one web origin that may call the API from a browser
  // (CORS); empty for none.
  Api(const PlateService& service, ServerLimits limits, std::string allowedOrigin);

  // Serves `metrics` at /metrics (Prometheus's text format); without this
  // call there is no such address.
  void ServeMetrics(const ServerMetrics* metrics) { metrics_ = metrics; }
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
  // the security headers and, when an origin is allowed, its CORS header.
  const std::string& CommonHeaders() const { return commonHeaders_; }
  // The validator of every answer made from the table: it changes with the
  // table and with the program.
  const std::string& TableETag() const { return tableETag_; }

private:
  HttpResponse AnswerRoute(const HttpRequest& request) const;
  HttpResponse AnswerBatch(const HttpRequest& request) const;
  HttpResponse AnswerPage(const HttpRequest& request) const;
  HttpResponse AnswerPlate(const HttpRequest& request) const;
  HttpResponse AnswerHealth() const;
  HttpResponse AnswerOffice(const HttpRequest& request) const;

  const PlateService& service_;
  ServerLimits limits_;
  std::string allowedOrigin_;
  const ServerMetrics* metrics_ = nullptr;
  mutable std::atomic<bool> draining_{false};
  std::string commonHeaders_;
  std::string tableETag_;
};

// An error answer: `status` and a JSON body {"error":CODE,"message":TEXT}.
HttpResponse ErrorResponse(int status, const char* code, const std::string& message);

// The JSON body of an error answer.
std::string ErrorJson(const char* code, const std::string& message);

}  // namespace korvalin

#pragma once

#include "server/ServerLimits.h"

#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace korvalin {

class PlateService;

// The server's addresses, answered over any httplib::Server: the API under
// /api/v1, the health check, the web page with its style and script, and a
// JSON error with a Turkish message for everything else. Nothing is ever
// read from disk.
class Api {
public:
  // `allowedOrigin`: the one web origin that may call the API from a browser
  // (CORS); empty for none.
  Api(const PlateService& service, ServerLimits limits, std::string allowedOrigin);

  // Routes every request of `server` here, and fills the body of the errors
  // the library answers itself (400, 413, 414, ...).
  void Install(httplib::Server& server) const;

  // The JSON body of an error answer: {"error":CODE,"message":TEXT}.
  static std::string ErrorJson(const char* code, const std::string& message);

private:
  // Answers a request whose head has arrived. False for the one address
  // that needs its body first (the batch).
  bool AnswerHead(const httplib::Request& req, httplib::Response& res) const;
  // Answers by address and method.
  bool AnswerRoute(const httplib::Request& req, httplib::Response& res) const;
  void AnswerBatch(const httplib::Request& req, httplib::Response& res) const;
  void AnswerPage(const httplib::Request& req, httplib::Response& res) const;
  void AnswerPlate(const httplib::Request& req, httplib::Response& res) const;
  void AnswerHealth(httplib::Response& res) const;
  void AnswerOffice(const httplib::Request& req, httplib::Response& res) const;
  void AnswerOffices(httplib::Response& res) const;
  // The library's own error answers get a JSON body.
  void FillError(const httplib::Request& req, httplib::Response& res) const;
  void AddCors(const httplib::Request& req, httplib::Response& res) const;

  const PlateService& service_;
  ServerLimits limits_;
  std::string allowedOrigin_;
};

// Sets `status` and a JSON error body on `res`.
void SetError(httplib::Response& res, int status, const char* code, const std::string& message);

}  // namespace korvalin

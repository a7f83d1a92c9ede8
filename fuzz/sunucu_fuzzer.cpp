// Fuzzes the server's request path: the bytes are one or more HTTP requests
// on one connection, read by the HTTP library's parser and routed into the
// lookup exactly as on a socket. Checks that
// - every answer is a well-formed status line with a status the server uses
//   (never 500: no exception escapes a handler);
// - every answer carries the content security policy and nosniff;
// - every error answer is a JSON object with "error" and "message" (the
//   page's own 400 is the page).
#include "FuzzCheck.h"

#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "server/Api.h"
#include "server/PlateService.h"

#include <httplib.h>

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <string_view>

using namespace korvalin;

namespace {

// The library's request parser, reachable from a test.
class FuzzServer : public httplib::Server {
public:
  using httplib::Server::process_request;
};

// A connection whose client sent `input` and then closed.
class MemoryStream final : public httplib::Stream {
public:
  explicit MemoryStream(std::string_view input) : input_(input) {}

  bool is_readable() const override { return !input_.empty(); }
  bool is_writable() const override { return true; }
  ssize_t read(char* ptr, size_t size) override {
    const size_t n = std::min(size, input_.size());
    std::memcpy(ptr, input_.data(), n);
    input_.remove_prefix(n);
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    output.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 40000;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 8034;
  }
  socket_t socket() const override { return INVALID_SOCKET; }
  bool AtEnd() const { return input_.empty(); }

  std::string output;

private:
  std::string_view input_;
};

FuzzServer& Server() {
  static EmbeddedTable tables(LoadDatabaseResource());
  static const PlateService service(*tables.Table().value(), QLocale(QLocale::Turkish, QLocale::Turkey));
  static const Api api(service, ServerLimits{}, "https://ornek.com.tr");
  static FuzzServer server;
  static const bool installed = (api.Install(server), true);
  (void)installed;
  return server;
}

// Checks the one answer a request got (after an interim "100 Continue").
void CheckAnswer(std::string_view out, const QString& input) {
  static const std::set<int> statuses{200, 204, 400, 404, 405, 408, 413, 414, 416, 431};
  constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
  if (out.substr(0, kContinue.size()) == kContinue) out.remove_prefix(kContinue.size());
  if (out.empty()) return;  // nothing was read: the connection ended
  FUZZ_REQUIRE(out.substr(0, 9) == "HTTP/1.1 " && out.size() >= 12, input);
  const int status = std::stoi(std::string(out.substr(9, 3)));
  FUZZ_REQUIRE(statuses.count(status) == 1, input);
  const size_t headEnd = out.find("\r\n\r\n");
  FUZZ_REQUIRE(headEnd != std::string_view::npos, input);
  const std::string_view head = out.substr(0, headEnd + 2);
  FUZZ_REQUIRE(head.find("\r\nContent-Security-Policy: default-src 'self'") != std::string_view::npos, input);
  FUZZ_REQUIRE(head.find("\r\nX-Content-Type-Options: nosniff\r\n") != std::string_view::npos, input);
  const std::string_view body = out.substr(headEnd + 4);
  if (body.empty()) return;  // a HEAD request, or a 204
  size_t length = 0;
  if (const size_t at = head.find("\r\nContent-Length: "); at != std::string_view::npos)
    length = std::stoul(std::string(head.substr(at + 18, head.find("\r\n", at + 18) - at - 18)));
  FUZZ_REQUIRE(body.size() == length, input);
  // The page answers a plate it cannot read in the page itself (HTML).
  if (status >= 400 && head.find("\r\nContent-Type: text/html") != std::string_view::npos) {
    FUZZ_REQUIRE(body.find("<html lang=\"tr\">") != std::string_view::npos, input);
  } else if (status >= 400) {
    const QJsonObject error = QJsonDocument::fromJson(QByteArray(body.data(), static_cast<qsizetype>(body.size()))).object();
    FUZZ_REQUIRE(error.value(QStringLiteral("error")).isString(), input);
    FUZZ_REQUIRE(error.value(QStringLiteral("message")).isString(), input);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  MemoryStream stream(bytes);
  const QString input = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  for (int request = 0; request < 16 && !stream.AtEnd(); ++request) {
    bool closed = false;
    const bool answered = Server().process_request(stream, false, closed, nullptr);
    CheckAnswer(stream.output, input);
    stream.output.clear();
    if (!answered || closed) break;
  }
  return 0;
}

// Fuzzes the server's conversation with one client: the bytes are what the
// client sends (one or more requests, whole or not), read by the same
// HttpExchange that serves a socket. The first byte chooses the size of the
// pieces the rest arrives in. Checks that
// - the answers are the same whether the bytes arrive whole or in pieces;
// - every answer is a well-formed status line with a status the server uses
//   (never 500), a Date, the content security policy and nosniff, and a
//   body as long as its Content-Length says;
// - every error answer is a JSON object with "error" and "message" (the
//   page's own 400 is the page).
#include "FuzzCheck.h"

#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "server/Api.h"
#include "server/HttpExchange.h"
#include "server/PlateService.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

using namespace korvalin;

namespace {

const ServerLimits& Limits() {
  static const ServerLimits limits = [] {
    ServerLimits small;  // limits small enough for the fuzzer's inputs to reach
    small.maxTargetBytes = 256;
    small.maxHeaderBytes = 512;
    small.maxHeaderCount = 8;
    small.maxBodyBytes = 1024;
    small.maxBatchLines = 16;
    small.keepAliveRequests = 8;
    return small;
  }();
  return limits;
}

const Api& TheApi() {
  static EmbeddedTable tables(LoadDatabaseResource());
  static const PlateService service(*tables.Table().value(), QLocale(QLocale::Turkish, QLocale::Turkey));
  static const Api api(service, Limits(), "https://ornek.com.tr");
  return api;
}

// All that the client hears when it sends `bytes` in pieces of `piece` and
// then closes its side; Date lines and interim answers are left out, as
// they may differ, and a final refusal is cut to "HTTP/1.1 4".
std::string Conversation(std::string_view bytes, std::size_t piece) {
  HttpExchange exchange(TheApi(), Limits());
  for (std::size_t at = 0; at < bytes.size() && !exchange.Closing(); at += piece)
    exchange.Received(bytes.substr(at, piece));
  exchange.Ended();
  std::string out = exchange.Output();
  // "100 Continue" comes only when the body has not come with the head.
  static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
  for (std::size_t at; (at = out.find(kContinue)) != std::string::npos;) out.erase(at, kContinue.size());
  for (std::size_t at; (at = out.find("\r\nDate: ")) != std::string::npos;) {
    FUZZ_REQUIRE(out.compare(out.find("\r\n", at + 2) - 4, 4, " GMT") == 0, QString());
    out.erase(at, out.find("\r\n", at + 2) - at);
  }
  // A malformed request may have several faults, and which one the parser
  // names first can depend on how the bytes came: a conversation that ends
  // in a refusal is compared up to the refusal, which must be there either way.
  const std::size_t last = out.rfind("HTTP/1.1 ");
  if (last != std::string::npos && out.compare(last + 9, 1, "4") == 0) out.resize(last + 10);
  return out;
}

// Checks the answers in `out`, one after another. `bodies`: each answer's
// body follows it (false when a HEAD was sent: its answer's Content-Length
// is not followed by a body, so only the first answer is checked).
void CheckAnswers(std::string_view out, bool bodies, const QString& input) {
  static const std::set<int> statuses{200, 204, 304, 400, 404, 405, 408, 413, 414, 415, 431, 501, 505};
  constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
  while (!out.empty()) {
    if (out.substr(0, kContinue.size()) == kContinue) {
      out.remove_prefix(kContinue.size());
      continue;
    }
    FUZZ_REQUIRE(out.substr(0, 9) == "HTTP/1.1 " && out.size() >= 12, input);
    const int status = std::stoi(std::string(out.substr(9, 3)));
    FUZZ_REQUIRE(statuses.count(status) == 1, input);
    const size_t headEnd = out.find("\r\n\r\n");
    FUZZ_REQUIRE(headEnd != std::string_view::npos, input);
    const std::string_view lines = out.substr(0, headEnd + 2);
    FUZZ_REQUIRE(lines.find("\r\nContent-Security-Policy: default-src 'self'") != std::string_view::npos, input);
    FUZZ_REQUIRE(lines.find("\r\nX-Content-Type-Options: nosniff\r\n") != std::string_view::npos, input);
    if (!bodies) return;
    size_t length = 0;
    if (const size_t at = lines.find("\r\nContent-Length: "); at != std::string_view::npos)
      length = std::stoul(std::string(lines.substr(at + 18, lines.find("\r\n", at + 18) - at - 18)));
    FUZZ_REQUIRE(out.size() >= headEnd + 4 + length, input);
    const std::string_view body = out.substr(headEnd + 4, length);
    if (status >= 400 && lines.find("\r\nContent-Type: text/html") != std::string_view::npos) {
      FUZZ_REQUIRE(body.find("<html lang=\"tr\">") != std::string_view::npos, input);
    } else if (status >= 400) {
      const QJsonObject error =
          QJsonDocument::fromJson(QByteArray(body.data(), static_cast<qsizetype>(body.size()))).object();
      FUZZ_REQUIRE(error.value(QStringLiteral("error")).isString(), input);
      FUZZ_REQUIRE(error.value(QStringLiteral("message")).isString(), input);
    }
    out.remove_prefix(headEnd + 4 + length);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = data[0] % 32 + 1;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const QString input = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  FUZZ_REQUIRE(Conversation(bytes, piece) == Conversation(bytes, std::string_view::npos), input);
  HttpExchange exchange(TheApi(), Limits());
  exchange.Received(bytes);
  exchange.Ended();
  CheckAnswers(exchange.Output(), bytes.find("HEAD") == std::string_view::npos, input);
  return 0;
}

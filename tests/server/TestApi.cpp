/*
 * Builds the API in memory over the embedded table and turns raw HTTP output back into replies
 * that tests can compare. Bytes drained from an exchange can be split into successive answers,
 * each head being parsed first because its headers decide how far the body reaches. Header lookups
 * rely on the head keeping its CRLF line ends.
 */
#include "TestApi.h"

#include <QLocale>

#include <algorithm>
#include <stdexcept>

namespace korvalin::test {

namespace {

// The result holds a pointer, so the reference outlives the local but not `tables`.
const AllocationTable& OpenTable(EmbeddedTable& tables) {
  const auto table = tables.Table();
  if (!table) throw std::runtime_error("the embedded table did not open");
  return *table.value();
}

// A chunked body that begins at `at` in `output`, joined; `at` is left
// after its last chunk.
std::string Unchunk(const std::string& output, std::size_t& at) {
  // For "5\r\nhello\r\n0\r\n\r\n" the size line is read as hexadecimal 5, `at` moves to 3, then
  // past the data and its CRLF to 10, and the zero chunk leaves it at 15.
  std::string body;
  for (;;) {
    const std::size_t lineEnd = output.find("\r\n", at);
    if (lineEnd == std::string::npos) return body;
    const std::size_t size = std::stoul(output.substr(at, lineEnd - at), nullptr, 16);
    at = lineEnd + 2;
    if (size == 0) {
      at += 2;  // no fields after the last chunk
      return body;
    }
    body += output.substr(at, size);
    at += size + 2;
  }
}

}  // namespace

std::string WithoutDate(std::string head) {
  const std::size_t at = head.find("\r\nDate: ");
  // Cuts from the CRLF before Date up to the one after its value, so the neighbouring lines stay
  // properly separated.
  if (at != std::string::npos) head.erase(at, head.find("\r\n", at + 2) - at);
  return head;
}

std::vector<RawReply> SplitAnswers(const std::string& output, bool headOnly) {
  std::vector<RawReply> replies;
  std::size_t at = 0;
  while (at < output.size()) {
    const std::size_t end = output.find("\r\n\r\n", at);
    if (end == std::string::npos) break;
    RawReply reply = ParseReply(output.substr(at, end + 4 - at));
    at = end + 4;
    if (Header(reply, "Transfer-Encoding") == "chunked") {
      reply.body = Unchunk(output, at);
    } else {
      const std::string length = Header(reply, "Content-Length");
      const std::size_t bodySize = headOnly || length.empty() ? 0 : std::stoul(length);
      reply.body = output.substr(at, bodySize);
      at += bodySize;
    }
    replies.push_back(reply);
  }
  return replies;
}

std::string TakeAll(HttpExchange& exchange, std::size_t* largest) {
  std::string all;
  for (;;) {
    if (largest) *largest = std::max(*largest, exchange.Output().size());
    all += exchange.Output();
    exchange.Output().clear();
    // Taken() may refill the emptied output; if it is still empty afterwards, the exchange is
    // finished.
    exchange.Taken();
    if (exchange.Output().empty()) return all;
  }
}

TestApi::TestApi(ServerLimits limits, std::string allowedOrigin)
    : tables_(LoadDatabaseResource()),
      service_(OpenTable(tables_), QLocale(QLocale::Turkish, QLocale::Turkey)),
      api_(service_, limits, std::move(allowedOrigin)) {}

RawReply ParseReply(const std::string& data) {
  RawReply reply;
  const std::size_t end = data.find("\r\n\r\n");
  reply.head = data.substr(0, end);
  if (end != std::string::npos) reply.body = data.substr(end + 4);
  // The status is the three digits after the nine characters of "HTTP/1.1 ".
  if (data.rfind("HTTP/1.1 ", 0) == 0 && data.size() >= 12) reply.status = std::stoi(data.substr(9, 3));
  return reply;
}

std::string Header(const RawReply& reply, const std::string& name) {
  // The leading CRLF ties the name to the start of a line.
  const std::string key = "\r\n" + name + ": ";
  const std::size_t at = reply.head.find(key);
  if (at == std::string::npos) return {};
  const std::size_t begin = at + key.size();
  return reply.head.substr(begin, reply.head.find("\r\n", begin) - begin);
}

}  // namespace korvalin::test

/*
 * Builds the API over the embedded table and reads answers back from bytes: ParseReply cuts the
 * head off, and Header then searches that head.
 */
#include "TestApi.h"

#include <QLocale>

#include <stdexcept>

namespace korvalin::test {

namespace {

const AllocationTable& OpenTable(EmbeddedTable& tables) {
  const auto table = tables.Table();
  if (!table) throw std::runtime_error("the embedded table did not open");
  return *table.value();
}

}  // namespace

TestApi::TestApi(ServerLimits limits, std::string allowedOrigin)
    : tables_(LoadDatabaseResource()),
      service_(OpenTable(tables_), QLocale(QLocale::Turkish, QLocale::Turkey)),
      api_(service_, limits, std::move(allowedOrigin)) {}

RawReply ParseReply(const std::string& data) {
  RawReply reply;
  const std::size_t end = data.find("\r\n\r\n");
  reply.head = data.substr(0, end);
  if (end != std::string::npos) reply.body = data.substr(end + 4);
  // The three status digits sit at offsets 9 to 11, hence the 12 bytes.
  if (data.rfind("HTTP/1.1 ", 0) == 0 && data.size() >= 12) reply.status = std::stoi(data.substr(9, 3));
  return reply;
}

std::string Header(const RawReply& reply, const std::string& name) {
  const std::string key = "\r\n" + name + ": ";
  const std::size_t at = reply.head.find(key);
  if (at == std::string::npos) return {};
  const std::size_t begin = at + key.size();
  // The last header has no line end left: npos minus begin still exceeds the rest, so substr runs
  // to the end.
  return reply.head.substr(begin, reply.head.find("\r\n", begin) - begin);
}

}  // namespace korvalin::test

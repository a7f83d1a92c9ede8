#pragma once

#include <iosfwd>
#include <string>

namespace korvalin {

class PlateService;

// The Model Context Protocol's tool server over a pair of streams: JSON-RPC
// 2.0, one message a line. Offers the tools plaka_sorgula, buro_serileri and
// il_adi. A message that is not JSON, or not a request, gets a JSON-RPC
// error; notifications get no answer.
class McpServer {
public:
  explicit McpServer(const PlateService& service);

  // Answers one line; empty when nothing is to be sent (a notification).
  std::string Answer(const std::string& line);

  // Reads lines from `in` until it ends, writing each answer as one line.
  void Run(std::istream& in, std::ostream& out);

private:
  const PlateService& service_;
  bool initialized_ = false;
};

}  // namespace korvalin

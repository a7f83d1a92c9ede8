#pragma once

#include <QString>

#include <iosfwd>
#include <string>

namespace korvalin {

class PlateService;

// The Model Context Protocol's tool server over a pair of streams: JSON-RPC
// 2.0, one message a line. Offers the tools plaka_sorgula, buro_serileri,
// burolar and il_adi. A message that is not JSON, or not a request, gets a
// JSON-RPC error; notifications get no answer. A reply carries the request's
// id as the client wrote it. A batch (an array of messages) is answered
// under the protocol revision that has them, 2025-03-26, and refused under
// the others. A call whose arguments do not fit the tool is answered as a
// tool result marked isError, with a text that tells the assistant how to
// correct it.
class McpServer {
public:
  explicit McpServer(const PlateService& service);

  // Answers one line; empty when nothing is to be sent (a notification, or a
  // batch of them).
  std::string Answer(const std::string& line);

  // How Run ended: the input ended and every answer was written (ok), or an
  // answer could not be written, for the reason in writeError.
  struct RunStatus {
    bool ok = true;
    std::string writeError;
  };

  // Reads lines from `in` until it ends, writing each answer as one line; a
  // last line without a newline is answered too. Stops at the first answer
  // that cannot be written.
  RunStatus Run(std::istream& in, std::ostream& out);

private:
  struct Message;  // one message as read
  std::string AnswerMessage(const Message& message, bool inBatch);

  const PlateService& service_;
  // The protocol revision that initialize agreed on; empty before it.
  QString revision_;
};

}  // namespace korvalin

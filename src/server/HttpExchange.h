#pragma once

#include "server/HttpMessage.h"
#include "server/RequestLog.h"
#include "server/ResponseFraming.h"

#include <QString>

#include <functional>
#include "server/ServerLimits.h"

#include <memory>
#include <string>
#include <string_view>

namespace korvalin {

class Api;

// One connection's conversation, without sockets or clocks: the bytes the
// client sent go in, the answers come out, in order. Frames requests as RFC
// 9112 does (a length, chunks, or no body), enforces ServerLimits on each,
// and closes the conversation where a request leaves the connection at an
// unknown place. The engine moves the bytes and keeps the time: it tells
// when the phase's time ran out, and when the client closed its side.
class HttpExchange {
public:
  // What the conversation waits for, each with its own time (ServerLimits).
  enum class Phase {
    Idle,  // the next request's first byte
    Head,  // the rest of a request's head
    Body,  // a request's body
  };

  HttpExchange(const Api& api, const ServerLimits& limits);
  ~HttpExchange();
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  // Bytes from the client. The requests they complete are answered in
  // order, as long as the answers not yet taken stay within the bound
  // (ServerLimits::maxPendingAnswerBytes); the rest wait for Taken().
  void Received(std::string_view bytes);
  // The engine has sent all of Output(): the next part of a long answer is
  // formed, and requests received meanwhile are answered.
  void Taken();
  // The client will send nothing more: a request it left unfinished gets
  // 400, once the requests before it are answered.
  void Ended();
  // The current phase's time ran out: 408 for an unfinished request, a
  // quiet end for an idle connection.
  void TimedOut();
  // Refuses the connection before reading it (503): too many connections,
  // from its address (`perAddress`) or in all.
  void Refuse(bool perAddress);
  // The server is stopping: every request received so far is answered, the
  // last answer says Connection: close, and an idle conversation ends now.
  void Drain();

  // Called for each request once its answer is whole, with what the
  // conversation knows of it (the engine adds the client and the time).
  // `targets`: it wants the request's whole target too.
  void SetObserver(std::function<void(AnswerRecord&)> observer, bool targets) {
    observer_ = std::move(observer);
    observeTargets_ = targets;
  }

  // The answers not yet sent; the engine takes and sends them, then calls
  // Taken().
  std::string& Output() { return output_; }
  Phase CurrentPhase() const;
  // No further request will be read: once Output() is sent, the connection
  // closes (what the client still sends is dropped).
  bool Closing() const { return closing_; }
  // Requests answered so far.
  std::size_t Answered() const { return answered_; }

private:
  struct Request;
  void Process();
  // Ends the conversation when nothing more can come of it.
  void Settle();
  void StartRequest();
  // Checks a head just read; answers it when it needs no body.
  void CheckHead();
  enum class HeadScan { Incomplete, Complete, BareCarriageReturn };
  HeadScan ScanHead();
  // Gives the whole head to the parser, with its line ends as CR LF and its
  // version as one the parser knows; false when it was refused.
  bool ParseHead(std::size_t headBytes);
  void FailParse(int error);
  void Respond(HttpResponse response, bool close);
  // An error answer that closes the connection; its message is in the
  // request's language once its fields are read (AnswerLanguage()), else Turkish.
  void Fail(http::status status, const char* code, const std::string& message, std::string_view limit = {});
  // The language the request's answer is worded in: the one it asks for
  // once its fields are read; before that, nothing says, and it is Turkish.
  Language AnswerLanguage() const;
  // Whether the request has said anything of its language yet.
  bool AnswerLanguageKnown() const;
  // One of this file's messages in that language.
  std::string Text(const char* text) const;
  QString Pattern(const char* text) const;
  // Tells the observer of the answer just made whole.
  void Observed();
  bool Busy() const;

  const Api& api_;
  const ServerLimits& limits_;
  std::unique_ptr<Request> request_;  // the request being read, if any
  std::string input_;                 // received, not yet parsed
  std::size_t consumed_ = 0;          // of input_, parsed already
  std::string output_;
  std::unique_ptr<StreamedBody> stream_;  // the rest of an answer being formed
  bool closeAfterStream_ = false;
  std::function<void(AnswerRecord&)> observer_;
  bool observeTargets_ = false;
  // The answer being made, for the observer: its request and its size.
  struct Observation {
    std::string_view method;  // the method's name, as Beast keeps it
    std::string target;
    std::string_view route;   // the server's own names
    int status = 0;
    std::size_t bytes = 0;
    std::string_view error;  // from the server's own texts too
    std::string_view limit;
  } observation_;
  std::size_t answered_ = 0;
  bool closing_ = false;
  bool ended_ = false;     // the client closed its side
  bool draining_ = false;  // the server is stopping
};

}  // namespace korvalin

// One connection's conversation without sockets: framing as RFC 9112 has
// it, every limit on both sides of its value, and the headers every answer
// carries.
#include "TestApi.h"
#include "server/HttpExchange.h"
#include "server/ResponseFraming.h"
#include "common/Lines.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace korvalin::test {
namespace {

// `headers` goes in as it is, so each field passed must bring its own line end; the last "\r\n" is
// the empty line that ends the head. No Connection field is sent, so under HTTP/1.1 the connection
// stays open for a next request.
std::string Get(const std::string& target, const std::string& headers = {}) {
  return "GET " + target + " HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n";
}

// Content-Length is counted from `body`, so a caller that wants a cut-off request trims the
// finished string. An empty `headers` sends no Content-Type at all, which is a case of its own in
// BatchMediaTypes.
std::string Post(const std::string& body, const std::string& headers = "Content-Type: text/plain\r\n") {
  return "POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\n" + headers + "Content-Length: " + std::to_string(body.size()) +
         "\r\n\r\n" + body;
}

// Cuts `body` into chunks of at most `chunk` bytes: 10 bytes in threes become chunks of 3, 3, 3
// and 1. `chunk` must not be 0, or the loop would never advance. An empty body gives just the last
// chunk, and no Content-Type is sent.
std::string Chunked(const std::string& body, std::size_t chunk = 4096) {
  std::string out = "POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (std::size_t at = 0; at < body.size(); at += chunk) {
    const std::string piece = body.substr(at, chunk);
    char size[32];
    // Chunk sizes are hexadecimal on the wire, so a piece of 1000 bytes is announced as "3e8".
    std::snprintf(size, sizeof(size), "%zx\r\n", piece.size());
    out += size + piece + "\r\n";
  }
  return out + "0\r\n\r\n";
}

// A body that is not a JSON object, or has no "error" in it, gives an empty string rather than a
// failure. A test that wants the code non-empty therefore also checks that the refusal was JSON.
std::string ErrorCode(const RawReply& reply) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(reply.body)).object().value(u"error").toString().toStdString();
}

// Tests set `limits_`, then let Talk or One build a new HttpExchange over them and look at the
// replies; `exchange_` and `taken_` outlive the call for a closer look. The API behind them is
// shared by the suite unless a test asks for its own, which it must do after setting limits and
// before talking.
class ExchangeTest : public ::testing::Test {
protected:
  // Built once for the suite and used by many tests, so no test may change its state. One that
  // does, or that needs other limits inside the API, calls UseOwnApi first.
  static void SetUpTestSuite() { shared_ = new TestApi(); }
  static void TearDownTestSuite() {
    delete shared_;
    shared_ = nullptr;
  }

  // Sends `bytes` in pieces of `piece` bytes on one connection; `end`: the
  // client then closes its side.
  std::vector<RawReply> Talk(const std::string& bytes, std::size_t piece = std::string::npos, bool end = false) {
    // A new connection for each call: keep-alive counts, half-read requests and a closed state do
    // not carry over from an earlier Talk.
    exchange_ = std::make_unique<HttpExchange>(Api(), limits_);
    taken_.clear();
    // With the default piece, npos, the first pass sends everything and `at` then becomes npos,
    // past the end, so the loop stops. Empty `bytes` skip the loop altogether: the exchange
    // receives nothing, as with a client that connects and stays silent.
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
      exchange_->Received(std::string_view(bytes).substr(at, piece));
      // What is ready is taken after each piece, as a socket would do, and gathered in `taken_` so
      // that the answers can be split once at the end, whatever piece they came out with.
      taken_ += TakeAll(*exchange_);
    }
    // The end of the client's side can itself cause an answer, such as the 400 for a request cut
    // off, so the output is taken once more after it.
    if (end) exchange_->Ended();
    taken_ += TakeAll(*exchange_);
    // The flag looks at the first request alone: it is true when the conversation opens with "HEAD
    // ". In a mixed pipeline that opens otherwise, a HEAD must come last, since its answer states
    // a length that no body follows.
    return SplitAnswers(taken_, bytes.rfind("HEAD ", 0) == 0);
  }
  // For conversations that must give exactly one answer; a second one, say to bytes smuggled
  // behind a refused request, fails here. The check does not stop the test, so with no answer an
  // empty RawReply is returned instead of reading front() of an empty vector.
  RawReply One(const std::string& bytes) {
    const std::vector<RawReply> replies = Talk(bytes);
    EXPECT_EQ(replies.size(), 1u) << taken_.substr(0, 400);
    return replies.empty() ? RawReply{} : replies.front();
  }

  // The test's own API wins over the shared one as soon as it exists. Tests that build an
  // HttpExchange by hand go through here too, so UseOwnApi has the same effect on them.
  const korvalin::Api& Api() {
    if (own_) return own_->api();
    return shared_->api();
  }
  // Limits that the API must know as well (the batch's lines).
  void UseOwnApi(std::string allowedOrigin = {}) { own_ = std::make_unique<TestApi>(limits_, std::move(allowedOrigin)); }

  // GoogleTest makes a new fixture object for each test, so a limit changed here goes back to its
  // default for the next one. Changes are meant to come before the exchange is built.
  ServerLimits limits_;
  // Kept after Talk so that a test can go on with the same connection: let it time out, read its
  // phase or ask whether it is closing. The next Talk replaces it.
  std::unique_ptr<HttpExchange> exchange_;
  std::string taken_;  // what Talk's exchange said

private:
  static TestApi* shared_;
  std::unique_ptr<TestApi> own_;
};
TestApi* ExchangeTest::shared_ = nullptr;

// Framing that two parsers could read two ways is refused, and the
// connection closes: what follows it is never answered as a request.
TEST_F(ExchangeTest, AmbiguousFramingIsRefusedAndCloses) {
  // `head` is a request head without its closing empty line; the loop below adds that line and the
  // bytes that follow it.
  struct Case {
    const char* what;
    std::string head;
    int status;
  };
  const std::string post = "POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\n";
  // The line between the two refusals: 400 where the framing cannot be trusted or the request
  // cannot be read, 501 where it is well formed but asks for something not offered. "gzip,
  // chunked" ends in chunked, so its end could be found, but gzip is not supported; "chunked,
  // gzip" has no findable end.
  const Case cases[] = {
      {"a length beside chunks", post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n", 400},
      {"chunks beside a length", post + "Transfer-Encoding: chunked\r\nContent-Length: 5\r\n", 400},
      {"two lengths that differ", post + "Content-Length: 5\r\nContent-Length: 6\r\n", 400},
      {"a length that is no number", post + "Content-Length: 5a\r\n", 400},
      {"a negative length", post + "Content-Length: -5\r\n", 400},
      {"a coding that is not chunked", post + "Transfer-Encoding: gzip\r\n", 400},
      {"chunked, then another coding", post + "Transfer-Encoding: chunked, gzip\r\n", 400},
      {"a coding before chunked", post + "Transfer-Encoding: gzip, chunked\r\n", 501},
      {"chunks in HTTP/1.0", "POST /api/v1/plakalar HTTP/1.0\r\nTransfer-Encoding: chunked\r\n", 400},
      {"an unknown method", "BREW /saglik HTTP/1.1\r\nHost: x\r\n", 501},
      {"no request line", "merhaba\r\n", 400},
      {"a target that is no path", "GET * HTTP/1.1\r\nHost: x\r\n", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // "0\r\n\r\n" is both a last chunk and exactly 5 bytes, so a parser that settled for either
    // framing would find the body's end there and answer the GET behind it. One would then see two
    // replies and fail.
    const RawReply reply = One(c.head + "\r\n" + "0\r\n\r\n" + Get("/saglik"));
    EXPECT_EQ(reply.status, c.status) << reply.head;
    EXPECT_FALSE(ErrorCode(reply).empty());
    EXPECT_EQ(Header(reply, "Connection"), "close");
    // Announcing the close in the header is not enough: the exchange itself must be done with the
    // connection, or the bytes left over could still be read as a request.
    EXPECT_TRUE(exchange_->Closing());
  }
}

TEST_F(ExchangeTest, TargetsInAbsoluteFormAreRead) {
  EXPECT_NE(One("GET http://ornek.com.tr/api/v1/plaka?q=34GMA12 HTTP/1.1\r\nHost: x\r\n\r\n").body.find("KAĞITHANE"),
            std::string::npos);
  // The scheme is matched without regard to case, and a target with a host but no path stands for
  // "/".
  EXPECT_EQ(One("GET HTTPS://ornek.com.tr HTTP/1.1\r\nHost: x\r\n\r\n").status, 200);  // the page
}

// With neither Content-Length nor Transfer-Encoding a request has no body, so the exchange must
// not wait for one. The empty batch gets an empty 200 and the connection stays usable.
TEST_F(ExchangeTest, APostWithoutALengthHasAnEmptyBodyAnsweredAtOnce) {
  const RawReply reply = One("POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "");
  EXPECT_FALSE(exchange_->Closing());
}

TEST_F(ExchangeTest, TheTargetsLengthOnBothSidesOfItsLimit) {
  // The fixed part, "/api/v1/plaka?q=", is 16 bytes, so the target is exactly `size` bytes long.
  // `size` must be at least 16, or the subtraction wraps round.
  const auto target = [&](std::size_t size) { return "/api/v1/plaka?q=" + std::string(size - 16, 'A'); };
  // The run of A's is no real plate, yet the answer is 200: what is measured here is the length,
  // and an unreadable plate is not an HTTP error.
  EXPECT_EQ(One(Get(target(limits_.maxTargetBytes))).status, 200);
  EXPECT_EQ(One(Get(target(limits_.maxTargetBytes + 1))).status, 414);
  // A request line longer than the whole head may be is still too long a
  // target, whole or in pieces, with headers or none.
  const std::string huge = "GET /" + std::string(30 * 1024, 'a');
  // This request line has no end, so the refusal must come from the bytes held so far, without
  // waiting for the line to finish.
  EXPECT_EQ(One(huge).status, 414);
  EXPECT_EQ(Talk(huge, 1000).front().status, 414);
  EXPECT_EQ(One(huge + " HTTP/1.1\r\nHost: x\r\n\r\n").status, 414);
}

TEST_F(ExchangeTest, HeadersOnBothSidesOfTheirLimits) {
  std::string fields;  // Host and 63 more: 64 in all
  for (std::size_t i = 1; i < limits_.maxHeaderCount; ++i) fields += "X-" + std::to_string(i) + ": 1\r\n";
  EXPECT_EQ(One(Get("/saglik", fields)).status, 200);
  // One field more than the limit, and a short one, so that the count and not the size causes the
  // 431.
  EXPECT_EQ(One(Get("/saglik", fields + "X-Son: 1\r\n")).status, 431);

  // Counted as "name: value" and the line end: "Host: x" takes 9 bytes,
  // "X-Dolgu: " and its line end 11 more.
  const auto filler = [&](std::size_t bytes) { return "X-Dolgu: " + std::string(bytes - 20, 'a') + "\r\n"; };
  // With the limit at 16 KiB the filler is 16384 - 20 = 16364 letters: 9 bytes for Host, 11 around
  // the letters, 16384 in all. That this passes and one letter more does not shows that the
  // request line is not counted in.
  EXPECT_EQ(One(Get("/saglik", filler(limits_.maxHeaderBytes))).status, 200);
  const RawReply over = One(Get("/saglik", filler(limits_.maxHeaderBytes + 1)));
  EXPECT_EQ(over.status, 431);
  EXPECT_NE(over.body.find("16 KiB"), std::string::npos) << over.body;  // names the limit
}

TEST_F(ExchangeTest, ARequestCutOffGets400AndAnIdleEndGetsNothing) {
  EXPECT_EQ(Talk("GET /saglik HTTP/1.1\r\nHost:", std::string::npos, true).front().status, 400);
  EXPECT_EQ(ErrorCode(Talk("GET /saglik HTTP/1.1\r\nHost:", std::string::npos, true).front()), "incomplete-request");
  // The head is 89 bytes long, so 80 cuts it inside the name "Content-Length": the exchange is
  // still reading the head and does not yet know that a body is due.
  EXPECT_EQ(Talk(Post("34 GMA 12\n").substr(0, 80), std::string::npos, true).front().status, 400);
  // No byte was received, so there is no request to complain about: the exchange closes without an
  // answer.
  EXPECT_TRUE(Talk("", std::string::npos, true).empty());
  EXPECT_TRUE(exchange_->Closing());
}

// Time is not measured here: the test calls TimedOut itself, and the phase the exchange is in
// decides what is said. The texts tell which limit applied, 10 seconds for the head and 20 for the
// body.
TEST_F(ExchangeTest, TimeOutsAnswer408OnlyForAnUnfinishedRequest) {
  Talk("GET /saglik HTTP/1.1\r\n");
  exchange_->TimedOut();
  // at(0) throws when there is no answer, which fails the test cleanly where operator[] would read
  // past the end.
  RawReply reply = SplitAnswers(exchange_->Output()).at(0);
  EXPECT_EQ(reply.status, 408);
  EXPECT_NE(reply.body.find("10 saniye"), std::string::npos) << reply.body;

  const std::string post = Post("34 GMA 12\n");
  // Leaves off "12\n", so the head is complete and 7 of the 10 body bytes are there. The phase
  // check makes sure that the time-out below really falls in the body.
  Talk(post.substr(0, post.size() - 3));
  EXPECT_EQ(exchange_->CurrentPhase(), HttpExchange::Phase::Body);
  exchange_->TimedOut();
  reply = SplitAnswers(exchange_->Output()).at(0);
  EXPECT_EQ(reply.status, 408);
  EXPECT_NE(reply.body.find("20 saniye"), std::string::npos) << reply.body;

  // A whole request, answered, leaves the connection idle between requests. A time-out then closes
  // it silently, because a client could take a 408 sent at that point for the answer to its next
  // request.
  Talk(Get("/saglik"));
  exchange_->Output().clear();
  exchange_->TimedOut();
  EXPECT_EQ(exchange_->Output(), "");
  EXPECT_TRUE(exchange_->Closing());
}

// The type decides only whether the batch is accepted. The form type that curl sends by default is
// let in, but its body is still read as plain lines: the same plate is found as with text/plain.
TEST_F(ExchangeTest, BatchMediaTypes) {
  struct Case {
    const char* type;
    int status;
  };
  const Case cases[] = {
      {"", 200},
      {"Content-Type: text/plain\r\n", 200},
      {"Content-Type: text/plain; charset=utf-8\r\n", 200},
      {"Content-Type: application/x-www-form-urlencoded\r\n", 200},  // curl --data-binary
      {"Content-Type: application/json\r\n", 415},
      {"Content-Type: multipart/form-data; boundary=x\r\n", 415},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const RawReply reply = One(Post("34 GMA 12\n", c.type));
    EXPECT_EQ(reply.status, c.status);
    if (c.status == 200) {
      EXPECT_NE(reply.body.find("KAĞITHANE"), std::string::npos);
    }
  }
}

TEST_F(ExchangeTest, BodiesOnBothSidesOfTheLimitWhateverTheirFraming) {
  // Small enough for quick bodies, and a whole number of KiB, so that the refusal can name it as
  // "4 KiB".
  limits_.maxBodyBytes = 4096;
  const std::string fits(limits_.maxBodyBytes, 'A');
  const std::string over(limits_.maxBodyBytes + 1, 'A');
  EXPECT_EQ(One(Post(fits)).status, 200);
  EXPECT_EQ(One(Post(over)).status, 413);
  // 4096 bytes in thousands make five chunks, the last of 96. Size lines and line ends come on top
  // of the 4096, so this passes only because the limit counts the data and not its framing.
  EXPECT_EQ(One(Chunked(fits, 1000)).status, 200);
  const RawReply chunked = One(Chunked(over, 1000));
  EXPECT_EQ(chunked.status, 413);
  EXPECT_NE(chunked.body.find("4 KiB"), std::string::npos) << chunked.body;
  EXPECT_EQ(One(Post(fits, "Content-Type: application/x-www-form-urlencoded\r\n")).status, 200);
  EXPECT_EQ(One(Post(over, "Content-Type: application/x-www-form-urlencoded\r\n")).status, 413);
}

// A chunk's size line and the fields after the last chunk are bounded like
// header lines: a line that never ends is refused once past the bound, not
// kept.
TEST_F(ExchangeTest, ChunkLinesOnBothSidesOfTheLimit) {
  const std::string head = "POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  // Builds chunk extensions of 4 bytes each, ";a=b", up to the largest multiple of 4 that fits in
  // `bytes`.
  const auto extension = [](std::size_t bytes) {
    std::string text;
    while (text.size() + 4 <= bytes) text += ";a=b";
    return text;
  };
  // 16 bytes are left for what surrounds the filler: the size digit, or "X-Son: ", and the line
  // end. For 16 KiB that is 16368, a multiple of 4, so `extension` fills it exactly.
  const std::size_t room = limits_.maxHeaderBytes - 16;
  // The chunk size "a" is 10 in hexadecimal, the length of "34 GMA 12\n"; with extensions behind
  // it, the size must still be read as 10.
  EXPECT_EQ(One(head + "a" + extension(room) + "\r\n34 GMA 12\n\r\n0\r\n\r\n").status, 200);
  EXPECT_EQ(One(head + "a\r\n34 GMA 12\n\r\n0\r\nX-Son: " + std::string(room, 'a') + "\r\n\r\n").status, 200);
  // Neither of these lines has an end, and each is four times the limit, so waiting for the line
  // end would mean holding all of it.
  for (const std::string& endless : {head + "a" + extension(4 * limits_.maxHeaderBytes),
                                     head + "0\r\nX-Son: " + std::string(4 * limits_.maxHeaderBytes, 'a')}) {
    HttpExchange exchange(Api(), limits_);
    std::size_t sent = 0;
    // The exchange is fed by hand and not through Talk so that feeding stops as soon as it closes:
    // `sent` then tells how much it took before refusing.
    for (; sent < endless.size() && !exchange.Closing(); sent += 1000)
      exchange.Received(std::string_view(endless).substr(sent, 1000));
    EXPECT_TRUE(exchange.Closing());
    // Within one piece of the bound: the line is held no longer than that.
    EXPECT_LE(sent, head.size() + limits_.maxHeaderBytes + 2 * 1000);
    const RawReply reply = SplitAnswers(exchange.Output()).at(0);
    // A line too long in the body is a fault of framing, so the status is 400; 431 is for the head
    // and 413 for a body with too much data.
    EXPECT_EQ(reply.status, 400);
    EXPECT_NE(reply.body.find("16 KiB"), std::string::npos) << reply.body;
  }
}

// A body that never ends is refused once past the limit, and what follows
// is not kept.
TEST_F(ExchangeTest, AnEndlessChunkedBodyStopsAtTheLimit) {
  HttpExchange exchange(Api(), limits_);
  exchange.Received("POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n");
  // Size 10000 in hexadecimal is 0x10000, or 65536 bytes. Each such chunk is complete and valid,
  // so only the running total can cause the refusal.
  const std::string chunk = "10000\r\n" + std::string(0x10000, 'A') + "\r\n";
  std::size_t sent = 0;
  // The second condition ends the loop if the exchange never closes, so that a broken limit shows
  // as a failed test and not as one that hangs.
  while (!exchange.Closing() && sent < 4 * limits_.maxBodyBytes) {
    exchange.Received(chunk);
    sent += 0x10000;
  }
  EXPECT_TRUE(exchange.Closing());
  // The total may pass the limit by one chunk at most, the one during which the exchange notices.
  EXPECT_LE(sent, limits_.maxBodyBytes + 0x10000);
  EXPECT_EQ(SplitAnswers(exchange.Output()).at(0).status, 413);
}

TEST_F(ExchangeTest, BatchLinesOnBothSidesOfTheLimit) {
  limits_.maxBatchLines = 3;
  // The line limit is checked inside the API, and the shared one was built with the defaults. The
  // call comes after the limit is set because it hands `limits_` to the new API.
  UseOwnApi();
  // The line end after the third plate does not open a fourth line. Below, "34" without a line end
  // does count as one, so three lines pass and a fourth, however short, is refused.
  EXPECT_EQ(One(Post("34 GMA 12\n34 GMA 12\n34 GMA 12\n")).status, 200);
  const RawReply over = One(Post("34 GMA 12\n34 GMA 12\n34 GMA 12\n34"));
  EXPECT_EQ(over.status, 413);
  EXPECT_EQ(ErrorCode(over), "too-many-lines");
}

TEST_F(ExchangeTest, PipelinedRequestsAreAnsweredInOrderHoweverTheyArrive) {
  // HEAD last: its answer's length is not followed by a body.
  const std::string requests = Get("/api/v1/plaka?q=34GMA12") + Post("34 AB 1234\n") + Chunked("34 TZG 12\n", 3) +
                               Get("/yok") + "HEAD /saglik HTTP/1.1\r\nHost: x\r\n\r\n";
  // The same bytes whole, singly and in sevens, so that the cuts fall inside request lines, line
  // ends, chunk sizes and bodies. The answers must not depend on where they fall.
  for (const std::size_t piece : {std::string::npos, std::size_t{1}, std::size_t{7}}) {
    SCOPED_TRACE(piece);
    const std::vector<RawReply> replies = Talk(requests, piece);
    // Must stop the test on a mismatch, because the lines below index into `replies`.
    ASSERT_EQ(replies.size(), 5u);
    EXPECT_NE(replies[0].body.find("KAĞITHANE"), std::string::npos);
    EXPECT_NE(replies[1].body.find("ŞİŞLİ"), std::string::npos);
    EXPECT_NE(replies[2].body.find("Verilmedi"), std::string::npos);
    EXPECT_EQ(replies[3].status, 404);
    EXPECT_EQ(replies[4].status, 200);
    // The 404 among the answers leaves the connection open: a missing route is an error of the
    // request, not of its framing.
    EXPECT_FALSE(exchange_->Closing());
  }
}

TEST_F(ExchangeTest, TheKeepAliveCapClosesAfterEveryAnswerDue) {
  limits_.keepAliveRequests = 3;
  std::string requests;
  // Asks for the plates 34GMA10 to 34GMA14. With the cap at 3 the first three are answered and the
  // other two, though already received, are dropped with the connection.
  for (int i = 0; i < 5; ++i) requests += Get("/api/v1/plaka?q=34GMA1" + std::to_string(i));
  const std::vector<RawReply> replies = Talk(requests);
  ASSERT_EQ(replies.size(), 3u);
  for (const RawReply& reply : replies) EXPECT_EQ(reply.status, 200);
  // The close must be announced on the last answer and not before, or a client would stop reading
  // while an answer is still on its way.
  EXPECT_EQ(Header(replies[1], "Connection"), "");
  EXPECT_EQ(Header(replies[2], "Connection"), "close");
  EXPECT_TRUE(exchange_->Closing());
}

TEST_F(ExchangeTest, EveryAnswerCarriesDateSecurityHeadersAndTheAllowedOrigin) {
  UseOwnApi("https://ornek.com.tr");
  // Mixes answers from routes with refusals made while the request is still being read, such as
  // the header field of 20000 bytes and the request line that never ends. Both kinds must carry
  // the common headers.
  std::vector<RawReply> replies = {One(Get("/")), One(Get("/yok")), One(Get("/saglik", "X-A: " + std::string(20000, 'a') + "\r\n")),
                                   One("GET /" + std::string(30000, 'a')), One(Post(std::string(2 * 1024 * 1024, 'A')))};
  HttpExchange refused(Api(), limits_);
  // An exchange can be refused before it has received anything, as when the server has too many
  // connections. It then has an answer to give without a request, and is closing at once.
  refused.Refuse(false);
  replies.push_back(SplitAnswers(refused.Output()).at(0));
  EXPECT_TRUE(refused.Closing());
  EXPECT_EQ(replies.back().status, 503);
  EXPECT_EQ(Header(replies.back(), "Retry-After"), "1");
  for (const RawReply& reply : replies) {
    SCOPED_TRACE(reply.head.substr(0, 40));
    EXPECT_NE(Header(reply, "Date").find(" GMT"), std::string::npos);
    EXPECT_EQ(Header(reply, "X-Content-Type-Options"), "nosniff");
    // rfind with position 0 is a test for the beginning: the policy must open with this directive,
    // and what follows it may vary from answer to answer.
    EXPECT_EQ(Header(reply, "Content-Security-Policy").rfind("default-src 'self'", 0), 0u);
    EXPECT_EQ(Header(reply, "Access-Control-Allow-Origin"), "https://ornek.com.tr");
  }
}

// gzip's output back to the bytes, through Qt's zlib reader: the deflate
// data between a zlib header and the Adler-32 of `expected`.
QByteArray Gunzip(const std::string& gzip, const std::string& expected) {
  QByteArray zlib;
  // qUncompress expects the length of the plain data in front of the zlib stream, as four bytes
  // with the highest first: a length of 1000 becomes 00 00 03 E8.
  for (int shift = 24; shift >= 0; shift -= 8) zlib.append(static_cast<char>((expected.size() >> shift) & 0xFF));
  zlib.append("\x78\x9c", 2);
  // Skips gzip's 10-byte header and leaves off its 8-byte trailer, 18 bytes in all, so that the
  // bare deflate data remain. This holds for a header without optional fields such as a file name,
  // which would make it longer.
  zlib.append(gzip.data() + 10, static_cast<qsizetype>(gzip.size() - 18));
  // Adler-32 by hand: `a` is 1 plus the sum of the bytes, `b` the sum of the successive values of
  // `a`, both modulo 65521. For the single byte "a" (97) both are 98, giving 0x00620062.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const char c : expected) {
    a = (a + static_cast<unsigned char>(c)) % 65521;
    b = (b + a) % 65521;
  }
  const std::uint32_t adler = (b << 16) | a;
  for (int shift = 24; shift >= 0; shift -= 8) zlib.append(static_cast<char>((adler >> shift) & 0xFF));
  // qUncompress checks the Adler-32 against what it unpacked, so data that differ from `expected`
  // give an empty array, and the caller's comparison fails.
  return qUncompress(zlib);
}

TEST_F(ExchangeTest, CompressedWhenTheClientTakesGzipAndTheBodyIsWorthIt) {
  const RawReply plain = One(Get("/api/v1/burolar"));
  ASSERT_GE(plain.body.size(), 1024u);
  // Vary is needed on the uncompressed answer as well: a cache that stored it without would hand
  // it to clients whatever encoding they ask for.
  EXPECT_EQ(Header(plain, "Vary"), "Accept-Encoding");
  EXPECT_EQ(Header(plain, "Content-Encoding"), "");

  const RawReply gzip = One(Get("/api/v1/burolar", "Accept-Encoding: gzip, deflate, br\r\n"));
  EXPECT_EQ(Header(gzip, "Content-Encoding"), "gzip");
  EXPECT_LT(gzip.body.size(), plain.body.size() / 2);
  EXPECT_EQ(Gunzip(gzip.body, plain.body).toStdString(), plain.body);

  // q=0 means "not acceptable", so finding the word gzip in the header is not enough; and br,
  // which is acceptable here, is not offered.
  EXPECT_EQ(Header(One(Get("/api/v1/burolar", "Accept-Encoding: gzip;q=0, br\r\n")), "Content-Encoding"), "");
  EXPECT_EQ(Header(One(Get("/", "Accept-Encoding: gzip\r\n")), "Content-Encoding"), "gzip");  // the page
  // A single answer is too small to be worth it.
  const RawReply small = One(Get("/api/v1/plaka?q=34GMA12", "Accept-Encoding: gzip\r\n"));
  EXPECT_EQ(Header(small, "Content-Encoding"), "");
}

TEST_F(ExchangeTest, TableAnswersAreValidated) {
  const RawReply first = One(Get("/api/v1/plaka?q=34GMA12"));
  const std::string etag = Header(first, "ETag");
  ASSERT_FALSE(etag.empty());
  EXPECT_EQ(Header(first, "Cache-Control"), "max-age=3600");
  // Answers drawn from the same table share one validator, whichever route or query gives them: it
  // stands for the state of the table, not for the bytes of the answer.
  for (const char* target : {"/api/v1/burolar", "/api/v1/buro?ad=kadikoy"})
    EXPECT_EQ(Header(One(Get(target)), "ETag"), etag) << target;
  // The page and the document are texts in a language: each has a validator
  // of its own.
  const std::string turkish = etag.substr(0, etag.size() - 1) + "-tr\"";
  // The closing quote is cut off and put back after the suffix, so that the language ends up
  // inside the quoted tag.
  const std::string english = etag.substr(0, etag.size() - 1) + "-en\"";
  EXPECT_EQ(Header(One(Get("/api/v1/openapi.json")), "ETag"), turkish);
  EXPECT_EQ(Header(One(Get("/")), "ETag"), turkish);
  EXPECT_EQ(Header(One(Get("/", "Accept-Language: en\r\n")), "ETag"), english);
  EXPECT_EQ(One(Get("/", "If-None-Match: " + turkish + "\r\n")).status, 304);
  // The client holds the Turkish page but now asks for English. Its validator must not match, or a
  // 304 would leave it showing the wrong language.
  EXPECT_EQ(One(Get("/", "Accept-Language: en\r\nIf-None-Match: " + turkish + "\r\n")).status, 200);
  EXPECT_EQ(One(Get("/?dil=en", "If-None-Match: " + english + "\r\n")).status, 304);

  // The header may list several validators; the right one stands second here, so the search must
  // go past the first.
  const RawReply current = One(Get("/api/v1/plaka?q=34GMA12", "If-None-Match: \"eski\", " + etag + "\r\n"));
  EXPECT_EQ(current.status, 304);
  EXPECT_EQ(current.body, "");
  EXPECT_EQ(Header(current, "ETag"), etag);
  EXPECT_EQ(One(Get("/api/v1/plaka?q=34GMA12", "If-None-Match: \"eski\"\r\n")).status, 200);

  // Health is never kept, errors are never validated.
  const RawReply health = One(Get("/saglik", "If-None-Match: *\r\n"));
  // "*" matches whatever current representation there is, so a health answer that took part in
  // validation would come back as 304.
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(Header(health, "ETag"), "");
  EXPECT_EQ(Header(One(Get("/api/v1/plaka")), "ETag"), "");
}

// The page in the language the request prefers, or names (dil wins):
// named, the form keeps it for the next plate.
TEST_F(ExchangeTest, ThePageIsInTheRequestsLanguage) {
  struct Case {
    const char* target;
    const char* acceptLanguage;
    const char* language;
    bool kept;  // the form sends dil again
  };
  // An unsupported Accept-Language falls back to Turkish. An unknown `dil` is ignored, so the
  // header decides and the form does not keep it. In the last case the plate is not valid text,
  // yet the page still comes in the language named; the status is not checked in this loop for
  // that reason.
  for (const Case& c : {Case{"/", "", "tr", false},
                        Case{"/", "en-US,en;q=0.9", "en", false},
                        Case{"/", "de, fr", "tr", false},
                        Case{"/?dil=en", "tr", "en", true},
                        Case{"/?dil=tr&plaka=34+gma+12", "en", "tr", true},
                        Case{"/?dil=xx", "en", "en", false},
                        Case{"/?plaka=%FF&dil=en", "", "en", true}}) {
    SCOPED_TRACE(std::string(c.target) + " " + c.acceptLanguage);
    const std::string headers = *c.acceptLanguage ? "Accept-Language: " + std::string(c.acceptLanguage) + "\r\n" : "";
    const RawReply page = One(Get(c.target, headers));
    EXPECT_EQ(Header(page, "Content-Language"), c.language);
    EXPECT_NE(Header(page, "Vary").find("Accept-Language"), std::string::npos);
    EXPECT_NE(page.body.find("<html lang=\"" + std::string(c.language) + "\">"), std::string::npos);
    // Both directions are checked: the hidden field must be there when `dil` was named with a
    // known language, and must be absent otherwise.
    EXPECT_EQ(page.body.find("<input type=\"hidden\" name=\"dil\" value=\"" + std::string(c.language) + "\">") !=
                  std::string::npos,
              c.kept);
  }
  // The link to the other language asks for the same plate.
  const std::string link = "href=\"/?dil=en&amp;plaka=gma%2012\" lang=\"en\" hreflang=\"en\">English<";
  // The "+" of the query is read as a space and written back as %20, and the "&" between the
  // parameters is escaped for HTML, so the link is not a copy of the query it came from.
  EXPECT_NE(One(Get("/?plaka=gma+12")).body.find(link), std::string::npos);
  const RawReply refused = One(Get("/?dil=en&plaka=%FF"));
  EXPECT_EQ(refused.status, 400);
  EXPECT_NE(refused.body.find("The plate is not valid text"), std::string::npos);
}

// A text in the asker's language is a representation of its own: it names
// its language, caches keep one copy a language, and its validator differs.
TEST(Framing, AnAnswerInALanguageSaysSoAndHasItsOwnValidator) {
  // Calls FrameResponse directly, without an exchange or an API, so that body size, language and
  // validator can be set freely. The body size matters: 2000 bytes are worth compressing and 10
  // are not, which shows in Vary.
  const auto frame = [](std::string_view language, std::string_view ifNoneMatch, std::size_t bodyBytes) {
    HttpResponse response;
    response.contentType = "text/html; charset=utf-8";
    response.body.assign(bodyBytes, 'x');
    response.fromTable = true;
    response.contentLanguage = language;
    FramingContext context;
    context.conditional = true;
    context.tableETag = "W/\"2012-04-04-4.00\"";
    context.ifNoneMatch = ifNoneMatch;
    std::string out;
    FrameResponse(std::move(response), context, out);
    return ParseReply(out);
  };
  const RawReply english = frame("en", "", 2000);
  EXPECT_EQ(Header(english, "Content-Language"), "en");
  EXPECT_EQ(Header(english, "Vary"), "Accept-Encoding, Accept-Language");
  EXPECT_EQ(Header(english, "ETag"), "W/\"2012-04-04-4.00-en\"");
  // A body this small is never compressed, so the answer does not depend on Accept-Encoding and
  // Vary leaves it out; the language remains.
  EXPECT_EQ(Header(frame("tr", "", 10), "Vary"), "Accept-Language");
  EXPECT_EQ(frame("en", "W/\"2012-04-04-4.00-en\"", 10).status, 304);
  EXPECT_EQ(frame("tr", "W/\"2012-04-04-4.00-en\"", 10).status, 200);
  // Without a language the table's validator is used as it is, with no suffix, and the 304 names
  // neither a language nor Accept-Language.
  const RawReply same = frame("", "W/\"2012-04-04-4.00\"", 2000);
  EXPECT_EQ(same.status, 304);
  EXPECT_EQ(Header(same, "Content-Language"), "");
  EXPECT_EQ(Header(same, "Vary"), "Accept-Encoding");
}

TEST_F(ExchangeTest, HeadCarriesTheHeadersOfGet) {
  for (const std::string accept : {"", "Accept-Encoding: gzip\r\n"}) {
    for (const char* target : {"/api/v1/burolar", "/api/v1/plaka?q=34GMA12", "/yok"}) {
      SCOPED_TRACE(target);
      RawReply get = One(Get(target, accept));
      const std::vector<RawReply> heads = Talk("HEAD " + std::string(target) + " HTTP/1.1\r\nHost: x\r\n" + accept + "\r\n");
      ASSERT_EQ(heads.size(), 1u);
      // `taken_` holds the bytes of the latest Talk, so the HEAD has to come after the GET. The 4
      // bytes are the line end and empty line that close the head, which RawReply::head leaves
      // out.
      EXPECT_EQ(taken_.size(), heads[0].head.size() + 4);  // no body
      // The date is removed because the clock may move on a second between the two requests. The
      // rest must agree, including the length and encoding of a body that HEAD does not send.
      EXPECT_EQ(WithoutDate(heads[0].head), WithoutDate(get.head));
    }
  }
}

TEST_F(ExchangeTest, ExpectContinueIsAnsweredBeforeTheBody) {
  HttpExchange exchange(Api(), limits_);
  exchange.Received("POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: 10\r\n\r\n");
  // Nothing but the interim answer may be there yet: a client that sent Expect holds its body back
  // until it sees this, and would otherwise wait for nothing.
  EXPECT_EQ(exchange.Output(), "HTTP/1.1 100 Continue\r\n\r\n");
  exchange.Received("34 GMA 12\n");
  EXPECT_NE(exchange.Output().find("KAĞITHANE"), std::string::npos);
}

TEST_F(ExchangeTest, TheFaviconIsAnIcon) {
  const RawReply icon = One(Get("/favicon.ico"));
  EXPECT_EQ(icon.status, 200);
  EXPECT_EQ(Header(icon, "Content-Type"), "image/x-icon");
  // The length is given because the text contains zero bytes, at which a plain literal would end.
  // These four bytes open an ICO file: a reserved zero, then type 1 for an icon.
  EXPECT_EQ(icon.body.substr(0, 4), std::string("\0\0\1\0", 4));
  // 22 is where the image begins: 6 bytes of file header and 16 for a single directory entry. The
  // image inside is a PNG.
  EXPECT_EQ(icon.body.substr(22, 4), "\x89PNG");
}

// RFC 9112 §3.2: a request names its host once and well; HTTP/1.0 may
// leave it out.
TEST_F(ExchangeTest, TheHostIsCheckedAsRfc9112Asks) {
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  const std::string line = "GET /saglik HTTP/1.1\r\n";
  // An empty Host is valid, a missing one is not, except in HTTP/1.0. Two are refused even when
  // their values agree and the names differ only in case, and HTTP/1.0 gets no exception from
  // that.
  const Case cases[] = {
      {"a name", line + "Host: ornek.com.tr\r\n\r\n", 200},
      {"a name and port", line + "Host: ornek.com.tr:8034\r\n\r\n", 200},
      {"an IPv4 address", line + "Host: 127.0.0.1:8034\r\n\r\n", 200},
      {"an IPv6 literal", line + "Host: [::1]:8034\r\n\r\n", 200},
      {"empty", line + "Host:\r\n\r\n", 200},
      {"HTTP/1.0 without one", "GET /saglik HTTP/1.0\r\n\r\n", 200},
      {"none", line + "\r\n", 400},
      {"two", line + "Host: a\r\nHost: b\r\n\r\n", 400},
      {"two alike", line + "Host: a\r\nhost: a\r\n\r\n", 400},
      {"a space inside", line + "Host: a b\r\n\r\n", 400},
      {"a path", line + "Host: a/b\r\n\r\n", 400},
      {"a port that is no number", line + "Host: a:80x\r\n\r\n", 400},
      {"an unclosed literal", line + "Host: [::1\r\n\r\n", 400},
      {"two in HTTP/1.0", "GET /saglik HTTP/1.0\r\nHost: a\r\nHost: b\r\n\r\n", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RawReply reply = One(c.request);
    EXPECT_EQ(reply.status, c.status);
    // For the good requests nothing is said about closing, since the HTTP/1.0 one among them does
    // not keep its connection as the others do.
    if (c.status == 400) {
      EXPECT_EQ(ErrorCode(reply), "bad-host");
      EXPECT_TRUE(exchange_->Closing());
    }
  }
}

// Each case whole, and a byte at a time: empty lines before a request are
// ignored (RFC 9112 §2.2), LF alone ends a line, 1.x versions are read as
// 1.1, later ones get 505, folded framing fields are refused.
TEST_F(ExchangeTest, LineEndsVersionsAndFoldsAsTheRfcsSay) {
  struct Case {
    const char* what;
    std::string bytes;
    // One status for each answer expected, in order, so the number of entries also fixes how many
    // requests the bytes must be read as.
    std::vector<int> statuses;
  };
  const Case cases[] = {
      {"an empty line before a request", "\r\n" + Get("/saglik"), {200}},
      {"several, LF alone among them", "\r\n\n\r\n" + Get("/saglik"), {200}},
      {"an empty line after a body", Post("34 GMA 12\n") + "\r\n" + Get("/saglik"), {200, 200}},
      {"a head with LF alone", "GET /saglik HTTP/1.1\nHost: x\n\n", {200}},
      {"LF alone and CR LF mixed", "GET /saglik HTTP/1.1\r\nHost: x\n\r\n" + Get("/saglik"), {200, 200}},
      {"a CR that ends no line", "GET /saglik HTTP/1.1\rHost: x\r\n\r\n", {400}},
      {"HTTP/1.2", "GET /saglik HTTP/1.2\r\nHost: x\r\n\r\n", {200}},
      {"HTTP/1.9", "GET /saglik HTTP/1.9\r\nHost: x\r\n\r\n", {200}},
      {"HTTP/2.0", "GET /saglik HTTP/2.0\r\nHost: x\r\n\r\n", {505}},
      {"HTTP/3.0", "GET /saglik HTTP/3.0\r\nHost: x\r\n\r\n", {505}},
      {"a folded length", "POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nContent-Length:\r\n 10\r\n\r\n34 GMA 12\n",
       {400}},
      {"a folded coding", "POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nTransfer-Encoding:\r\n\tchunked\r\n\r\n0\r\n\r\n",
       {400}},
      {"a folded field of no weight", "GET /saglik HTTP/1.1\r\nHost: x\r\nX-Not: a\r\n b\r\n\r\n", {200}},
  };
  for (const Case& c : cases) {
    for (const std::size_t piece : {std::string::npos, std::size_t{1}}) {
      SCOPED_TRACE(std::string(c.what) + (piece == 1 ? ", a byte at a time" : ""));
      const std::vector<RawReply> replies = Talk(c.bytes, piece);
      // Stops the case on a wrong count, since the loop below indexes both lists. An empty line
      // taken for a request would show here as one answer too many.
      ASSERT_EQ(replies.size(), c.statuses.size()) << taken_.substr(0, 300);
      for (std::size_t i = 0; i < replies.size(); ++i) {
        EXPECT_EQ(replies[i].status, c.statuses[i]);
        // The answer states the server's own version, whatever the request said: HTTP/1.2 and
        // HTTP/3.0 are both answered as HTTP/1.1.
        EXPECT_EQ(replies[i].head.rfind("HTTP/1.1 ", 0), 0u);
      }
      // The last answer decides: after a 200 the connection must go on, and after one of these
      // errors it must not, as the place where the next request starts is no longer certain.
      EXPECT_EQ(exchange_->Closing(), c.statuses.back() >= 400);
    }
  }
}

// A chunk's size line is bounded like a header line whether it arrives
// whole or in pieces, on both sides of the bound and between it and twice
// it.
TEST_F(ExchangeTest, ChunkSizeLinesOnBothSidesOfTheBoundWholeOrInPieces) {
  const std::string head = "POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
  // `extension` counts the semicolon too, so the size line is one digit, `extension` bytes and the
  // line end.
  const auto request = [&](std::size_t extension) {
    return head + "a;" + std::string(extension - 1, 'e') + "\r\n34 GMA 12\n\r\n0\r\n\r\n";
  };
  const std::size_t bound = limits_.maxHeaderBytes;
  struct Case {
    std::size_t extension;
    int status;
  };
  // For a bound of 16384, an extension of 16368 bytes passes and 16369 is refused. The two longer
  // ones matter when the line arrives whole: a check made only on unfinished lines would let them
  // through.
  const Case cases[] = {{bound - 16, 200}, {bound - 15, 400}, {bound * 3 / 2, 400}, {2 * bound - 16, 400}};
  for (const Case& c : cases) {
    for (const std::size_t piece : {std::string::npos, std::size_t{1000}}) {
      SCOPED_TRACE(std::to_string(c.extension) + " bytes in pieces of " + std::to_string(piece));
      const std::vector<RawReply> replies = Talk(request(c.extension), piece);
      ASSERT_FALSE(replies.empty());
      EXPECT_EQ(replies.front().status, c.status);
    }
  }
}

TEST_F(ExchangeTest, OnlyGetAndHeadAreConditionalAnd304KeepsVary) {
  const std::string etag = Header(One(Get("/api/v1/plaka?q=34GMA12")), "ETag");
  ASSERT_FALSE(etag.empty());
  // RFC 9110 §13.1.2: a POST is answered whatever the client holds.
  for (const std::string& match : {etag, std::string("*")}) {
    // A match would turn a GET into a 304, but a POST must still be carried out and answered in
    // full, even with "*".
    const RawReply batch = One(Post("34 GMA 12\n", "Content-Type: text/plain\r\nIf-None-Match: " + match + "\r\n"));
    EXPECT_EQ(batch.status, 200);
    EXPECT_NE(batch.body.find("KAĞITHANE"), std::string::npos);
  }
  // A 304 names what the 200 would have named for caches (RFC 9110 §15.4.5).
  const RawReply full = One(Get("/api/v1/burolar"));
  const RawReply current = One(Get("/api/v1/burolar", "If-None-Match: " + etag + "\r\n"));
  EXPECT_EQ(current.status, 304);
  EXPECT_EQ(Header(current, "Vary"), Header(full, "Vary"));
  // Comparing the two answers would also succeed if both had lost the header, so its value is
  // pinned as well.
  EXPECT_EQ(Header(current, "Vary"), "Accept-Encoding");
  EXPECT_EQ(One("HEAD /api/v1/burolar HTTP/1.1\r\nHost: x\r\nIf-None-Match: " + etag + "\r\n\r\n").status, 304);
}

TEST_F(ExchangeTest, XGzipIsGzip) {
  const RawReply plain = One(Get("/api/v1/burolar"));
  // The old name x-gzip counts as gzip in either case, with a weight, and behind another coding in
  // the list. The answer still names it "gzip".
  for (const char* accept : {"x-gzip", "X-GZIP;q=0.5", "identity, x-gzip"}) {
    SCOPED_TRACE(accept);
    const RawReply reply = One(Get("/api/v1/burolar", std::string("Accept-Encoding: ") + accept + "\r\n"));
    EXPECT_EQ(Header(reply, "Content-Encoding"), "gzip");
    EXPECT_EQ(Gunzip(reply.body, plain.body).toStdString(), plain.body);
  }
  EXPECT_EQ(Header(One(Get("/api/v1/burolar", "Accept-Encoding: x-gzip;q=0\r\n")), "Content-Encoding"), "");
}

// Pipelined requests are answered only as far as the answers due stay
// within the bound: exactly as many as fit, on both sides of it.
TEST_F(ExchangeTest, AnswersDueStayWithinTheBound) {
  const std::string ask = Get("/saglik");
  // The size of one health answer on the wire: head, the 4 bytes that end it, and body. The sums
  // below rely on each answer being equally long, which holds because an HTTP date has a fixed
  // width.
  const std::size_t answer = One(ask).head.size() + 4 + One(ask).body.size();
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += ask;
  for (const std::size_t fit : {3, 4}) {
    for (const std::size_t extra : {0, 1}) {
      // If an answer took 200 bytes, a bound of 600 would be reached after three and no fourth
      // formed; with 601, the three still lie below it, so a fourth is formed and goes past.
      limits_.maxPendingAnswerBytes = fit * answer + extra;
      HttpExchange exchange(Api(), limits_);
      exchange.Received(hundred);
      // Answers stop once the bound is reached; one more goes past it.
      EXPECT_EQ(SplitAnswers(exchange.Output()).size(), fit + (extra ? 1 : 0)) << fit << " + " << extra;
      std::size_t largest = 0;
      // Taking output makes room, so the requests held back are answered in turn. All 100 must
      // come, and at no moment may more wait than the bound and one answer.
      EXPECT_EQ(SplitAnswers(TakeAll(exchange, &largest)).size(), 100u);
      EXPECT_LE(largest, limits_.maxPendingAnswerBytes + answer);
    }
  }
}

// A batch whose answer is long goes in chunks, formed as it is taken: never
// more than the bound and one piece at once, whole in the end, compressed
// or not, and over HTTP/1.0 up to the close.
TEST_F(ExchangeTest, ALongBatchIsFormedAsItIsTaken) {
  std::string plates;
  // The number runs from 10 to 99, always two digits, so each line is exactly 10 bytes; the slices
  // below depend on that.
  for (int i = 0; i < 5000; ++i) plates += "34 GMA " + std::to_string(10 + i % 90) + "\n";
  std::string expected;
  // The expected text is put together from five batches of 1000 lines, 10000 bytes each, since a
  // batch's answer is the answers to its lines one after another.
  for (int i = 0; i < 5000; i += 1000) expected += One(Post(plates.substr(i * 10, 10000))).body;
  ASSERT_EQ(std::count(expected.begin(), expected.end(), '\n'), 5000);

  for (const char* accept : {"", "Accept-Encoding: gzip\r\n"}) {
    SCOPED_TRACE(accept);
    HttpExchange exchange(Api(), limits_);
    // The health request behind the batch shows that the chunked body ends where it should: a
    // fault in the last chunk would spoil or swallow the second answer.
    exchange.Received(Post(plates, std::string("Content-Type: text/plain\r\n") + accept) + Get("/saglik"));
    std::size_t largest = 0;
    const std::vector<RawReply> replies = SplitAnswers(TakeAll(exchange, &largest));
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(Header(replies[0], "Transfer-Encoding"), "chunked");
    EXPECT_EQ(Header(replies[0], "Content-Length"), "");
    const std::string body = *accept ? Gunzip(replies[0].body, expected).toStdString() : replies[0].body;
    EXPECT_EQ(body, expected);
    EXPECT_LE(largest, limits_.maxPendingAnswerBytes + kWholeBodyBytes);
    EXPECT_EQ(replies[1].status, 200);
    EXPECT_FALSE(exchange.Closing());
  }
  // One JSON array is formed the same way: "[", the answers between commas, "]".
  std::string array = expected.substr(0, expected.size() - 1);
  // The last line end was dropped above, so what is left stands between two answers, and turning
  // each into a comma gives the inside of the array.
  std::replace(array.begin(), array.end(), '\n', ',');
  HttpExchange arrays(Api(), limits_);
  arrays.Received(Post(plates, "Content-Type: text/plain\r\nAccept: application/json\r\n"));
  std::size_t largest = 0;
  const std::vector<RawReply> whole = SplitAnswers(TakeAll(arrays, &largest));
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(Header(whole[0], "Transfer-Encoding"), "chunked");
  EXPECT_EQ(whole[0].body, "[" + array + "]");
  EXPECT_LE(largest, limits_.maxPendingAnswerBytes + kWholeBodyBytes);

  HttpExchange old(Api(), limits_);
  // HTTP/1.0 knows no chunks, so a body formed piece by piece has no stated length and ends with
  // the connection. It is therefore compared below as raw bytes, with nothing to unpack.
  old.Received("POST /api/v1/plakalar HTTP/1.0\r\nContent-Type: text/plain\r\nContent-Length: " +
               std::to_string(plates.size()) + "\r\n\r\n" + plates);
  const std::string said = TakeAll(old);
  EXPECT_TRUE(old.Closing());
  const std::size_t bodyAt = said.find("\r\n\r\n") + 4;
  EXPECT_NE(said.substr(0, bodyAt).find("Connection: close"), std::string::npos);
  EXPECT_EQ(said.substr(bodyAt), expected);
}

TEST_F(ExchangeTest, DrainingAnswersEveryRequestReceivedAndThenCloses) {
  // Three pipelined requests: all answered, the last says close.
  HttpExchange busy(Api(), limits_);
  limits_.maxPendingAnswerBytes = 1;  // one answer at a time, the rest wait
  busy.Received(Get("/saglik") + Get("/api/v1/plaka?q=34GMA12") + Get("/saglik"));
  busy.Drain();
  const std::vector<RawReply> replies = SplitAnswers(TakeAll(busy));
  ASSERT_EQ(replies.size(), 3u);
  // The second answer must not say close although the drain has begun, since a third is still due
  // and the client would stop reading.
  EXPECT_EQ(Header(replies[1], "Connection"), "");
  EXPECT_EQ(Header(replies[2], "Connection"), "close");
  EXPECT_TRUE(busy.Closing());

  // An upload under way is read to its end and answered.
  HttpExchange uploading(Api(), limits_);
  const std::string post = Post("34 GMA 12\n");
  // Holds back " 12\n", so the drain finds the head complete and the body unfinished.
  uploading.Received(post.substr(0, post.size() - 4));
  uploading.Drain();
  EXPECT_FALSE(uploading.Closing());
  uploading.Received(post.substr(post.size() - 4));
  const RawReply answer = SplitAnswers(TakeAll(uploading)).at(0);
  EXPECT_NE(answer.body.find("KAĞITHANE"), std::string::npos);
  EXPECT_EQ(Header(answer, "Connection"), "close");
  EXPECT_TRUE(uploading.Closing());

  // An idle connection ends at once, saying nothing.
  HttpExchange idle(Api(), limits_);
  idle.Received(Get("/saglik"));
  // The answer has to be taken first: with output still waiting, the connection would not count as
  // idle when the drain begins.
  TakeAll(idle);
  idle.Drain();
  EXPECT_TRUE(idle.Closing());
  EXPECT_EQ(idle.Output(), "");
}

// A client that closes its side after pipelining still gets every answer.
TEST_F(ExchangeTest, AnEndAfterPipelinedRequestsLosesNoAnswer) {
  // One answer already exceeds this bound, so the other requests are still waiting when the client
  // ends its side. That is what makes an early close visible here as lost answers.
  limits_.maxPendingAnswerBytes = 1;
  HttpExchange exchange(Api(), limits_);
  exchange.Received(Get("/saglik") + Get("/saglik") + Get("/saglik"));
  exchange.Ended();
  // The client's end closes its sending side alone; it can still read, so the exchange stays open
  // until the answers due are taken.
  EXPECT_FALSE(exchange.Closing());
  EXPECT_EQ(SplitAnswers(TakeAll(exchange)).size(), 3u);
  EXPECT_TRUE(exchange.Closing());
}

// While the server stops, its health says so, for a load balancer to send
// nothing more here; the rest is answered as before.
TEST_F(ExchangeTest, HealthSaysDrainingWhileTheServerStops) {
  // BeginDraining changes the API itself, and on the shared one it would turn the health answers
  // of later tests into 503.
  UseOwnApi();
  EXPECT_EQ(One(Get("/saglik")).status, 200);
  Api().BeginDraining();
  const RawReply health = One(Get("/saglik"));
  EXPECT_EQ(health.status, 503);
  EXPECT_NE(health.body.find("\"status\":\"draining\""), std::string::npos) << health.body;
  EXPECT_EQ(One(Get("/api/v1/plaka?q=34GMA12")).status, 200);
}

// Each line of a batch is answered as the command line answers it: one that
// is not text is "invalid-text" and the rest go on; a byte-order mark is
// dropped before the first plate only.
TEST_F(ExchangeTest, ABatchAnswersEveryLineTextOrNot) {
  // The literals are split after \xBF because a hexadecimal escape takes in all the digits that
  // follow, and "34" would become part of it. \xFF cannot occur in UTF-8, so the second line is
  // not text.
  const RawReply reply = One(Post("\xEF\xBB\xBF" "34 GMA 12\n34 \xFF 12\n\xEF\xBB\xBF" "34 GMA 12\n"));
  ASSERT_EQ(reply.status, 200);
  std::vector<std::string> statuses;
  ForEachLine(reply.body, [&](std::string_view line) {
    statuses.push_back(QJsonDocument::fromJson(QByteArray(line.data(), static_cast<qsizetype>(line.size())))
                           .object()
                           .value(u"status")
                           .toString()
                           .toStdString());
  });
  // The mark before the third plate stays part of its line. It is valid text but belongs to no
  // plate, hence "not-a-plate" and not "invalid-text".
  EXPECT_EQ(statuses, (std::vector<std::string>{"found", "invalid-text", "not-a-plate"}));
}

}  // namespace
}  // namespace korvalin::test

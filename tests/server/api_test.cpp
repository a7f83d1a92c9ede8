// The HTTP server over real loopback connections: the API's answers, the
// page, and what each limit answers.
#include "TestServer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace korvalin::test {
namespace {

// Asks the server to close after its answer, so that Exchange ends on the close instead of waiting
// out its timeout. The target goes in as given, so callers percent-encode it themselves.
std::string Request(const std::string& method, const std::string& target, const std::string& headers = {},
                    const std::string& body = {}) {
  std::string request = method + " " + target + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n" + headers;
  // A POST states its length even when the body is empty; other methods do so only when they carry
  // one.
  if (!body.empty() || method == "POST") request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return request + "\r\n" + body;
}

QJsonObject JsonBody(const RawReply& reply) {
  // Text that is not a JSON object gives an empty object, whose missing fields read as empty
  // strings, so a wrong answer fails the comparisons instead of crashing the test.
  return QJsonDocument::fromJson(QByteArray::fromStdString(reply.body)).object();
}

// One server with default limits is shared by the whole suite, so its tests must not drain it.
// Tests that need other limits or an allowed origin build their own TestServer.
class ServerTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { server_ = new TestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  static int Port() { return server_->Port(); }
  static RawReply Get(const std::string& target, const std::string& headers = {}) {
    return Exchange(Port(), Request("GET", target, headers));
  }

private:
  static TestServer* server_;
};
TestServer* ServerTest::server_ = nullptr;

TEST_F(ServerTest, PlateAnswerCarriesTheCommandLineFields) {
  const RawReply reply = Get("/api/v1/plaka?q=34%20gma%2012");
  ASSERT_EQ(reply.status, 200);
  EXPECT_EQ(Header(reply, "Content-Type"), "application/json; charset=utf-8");
  const QJsonObject answer = JsonBody(reply);
  // The input comes back as typed, while compact is upper-cased and has its spaces removed.
  EXPECT_EQ(answer.value(u"input").toString(), QStringLiteral("34 gma 12"));
  EXPECT_EQ(answer.value(u"compact").toString(), QStringLiteral("34GMA12"));
  EXPECT_EQ(answer.value(u"heading").toString(), QStringLiteral("İSTANBUL"));
  EXPECT_EQ(answer.value(u"district").toString(), QStringLiteral("KAĞITHANE"));
  EXPECT_EQ(answer.value(u"status").toString(), QStringLiteral("found"));
}

TEST_F(ServerTest, AnotherProvinceIsNamed) {
  const QJsonObject answer = JsonBody(Get("/api/v1/plaka?q=06%20ABC%20123"));
  EXPECT_EQ(answer.value(u"status").toString(), QStringLiteral("other-province"));
  EXPECT_EQ(answer.value(u"province").toString(), QStringLiteral("ANKARA"));
  EXPECT_EQ(answer.value(u"table_date").toString(), QStringLiteral("2012-04-04"));
  // The page reads the plate as a form sends it, with + for a space, and puts the province in its
  // heading.
  const RawReply page = Get("/?plaka=06+abc+123");
  EXPECT_NE(page.body.find("id=\"baslik\">ANKARA<"), std::string::npos);
}

TEST_F(ServerTest, OfficesAndTheirSeries) {
  const QJsonArray offices = JsonBody(Get("/api/v1/burolar")).value(u"offices").toArray();
  ASSERT_FALSE(offices.isEmpty());
  QStringList districts;
  for (const QJsonValue& office : offices) districts.append(office.toObject().value(u"district").toString());
  EXPECT_TRUE(districts.contains(QStringLiteral("KADIKÖY")));

  const RawReply kadikoy = Get("/api/v1/buro?ad=kad%C4%B1k%C3%B6y");
  ASSERT_EQ(kadikoy.status, 200);
  const QJsonObject office = JsonBody(kadikoy);
  EXPECT_EQ(office.value(u"office").toString(), QStringLiteral("İSTANBUL - KADIKÖY"));
  EXPECT_FALSE(office.value(u"series").toArray().isEmpty());
  // Comparing whole bodies also shows that the answer does not depend on how the name was spelled
  // in the request.
  EXPECT_EQ(Get("/api/v1/buro?ad=KADIKOY").body, kadikoy.body);  // without the marks of Turkish letters

  const RawReply unknown = Get("/api/v1/buro?ad=kadikoyy");
  EXPECT_EQ(unknown.status, 404);
  // One letter too many finds no office, but the message suggests the close name.
  EXPECT_NE(JsonBody(unknown).value(u"message").toString().indexOf(QStringLiteral("KADIKÖY")), -1);
}

TEST_F(ServerTest, OddQueriesAreOrdinaryAnswersOrAClear400) {
  struct Case {
    const char* target;
    int status;
    const char* outcome;  // the answer's status, or the error's code
  };
  // An empty q is a question with an answer, while a missing q is an error. FF and FE cannot occur
  // in UTF-8, and C3 alone is the first half of a two-byte character, so both give invalid-text.
  const Case cases[] = {
      {"/api/v1/plaka?q=34%20TZG%2012", 200, "not-allocated"},
      {"/api/v1/plaka?q=34%00ABC12", 200, nullptr},     // NUL is a character like any other
      {"/api/v1/plaka?q=", 200, "empty"},
      {"/api/v1/plaka", 400, "missing-query"},
      // Bytes that are no text are an answer, as on the command line.
      {"/api/v1/plaka?q=34%FF%FEABC", 200, "invalid-text"},
      {"/api/v1/plaka?q=%C3", 200, "invalid-text"},
      {"/api/v1/buro", 400, "missing-name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const RawReply reply = Get(c.target);
    EXPECT_EQ(reply.status, c.status);
    const QJsonObject body = JsonBody(reply);
    ASSERT_FALSE(body.isEmpty()) << reply.body;
    if (c.status != 200) {
      EXPECT_FALSE(body.value(u"message").toString().isEmpty());
    }
    // The NUL case names no outcome: a 200 with a JSON object is all it asks for.
    if (c.outcome) {
      // A successful answer carries its outcome in "status", a refused one its code in "error".
      EXPECT_EQ(body.value(c.status == 200 ? u"status" : u"error").toString(), QString::fromUtf8(c.outcome));
    }
  }
}

TEST_F(ServerTest, BatchAnswersOneLinePerPlateInOrder) {
  // Mixes CRLF and LF line ends, has a blank third line and leaves the last line unterminated. The
  // blank line still gets an answer, so answer n belongs to line n of the request.
  const RawReply reply = Exchange(Port(), Request("POST", "/api/v1/plakalar", {}, "34 GMA 12\r\n34 AB 1234\n\n34 TZG 12"));
  ASSERT_EQ(reply.status, 200);
  const QList<QByteArray> lines = QByteArray::fromStdString(reply.body).split('\n');
  ASSERT_EQ(lines.size(), 5);  // four answers and the end of the last line
  EXPECT_TRUE(lines[4].isEmpty());
  // The blank line has no district, and TZG is a series that was not allocated, which the district
  // field says in Turkish.
  const char* districts[] = {"KAĞITHANE", "ŞİŞLİ", "", "Verilmedi"};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(QJsonDocument::fromJson(lines[i]).object().value(u"district").toString(), QString::fromUtf8(districts[i]))
        << lines[i].toStdString();
}

TEST_F(ServerTest, HealthNamesVersionAndTableDate) {
  const QJsonObject health = JsonBody(Get("/saglik"));
  EXPECT_EQ(health.value(u"status").toString(), QStringLiteral("ok"));
  EXPECT_EQ(health.value(u"table_date").toString(), QStringLiteral("2012-04-04"));
  EXPECT_FALSE(health.value(u"version").toString().isEmpty());
}

TEST_F(ServerTest, OpenApiDocumentDescribesEveryApiAddress) {
  const QJsonObject document = JsonBody(Get("/api/v1/openapi.json"));
  EXPECT_EQ(document.value(u"openapi").toString(), QStringLiteral("3.1.0"));
  const QJsonObject paths = document.value(u"paths").toObject();
  for (const char* path : {"/api/v1/plaka", "/api/v1/plakalar", "/api/v1/buro", "/api/v1/burolar", "/saglik"})
    EXPECT_TRUE(paths.contains(QString::fromUtf8(path))) << path;
}

// The page's input box, from "<input" to its ">".
std::string PlateBoxTag(const std::string& page) {
  // Cutting out the one tag keeps a value= elsewhere on the page from counting. Without the box
  // the result is empty, and the placeholder check then fails.
  const std::size_t begin = page.find("<input id=\"plaka\"");
  if (begin == std::string::npos) return {};
  return page.substr(begin, page.find('>', begin) + 1 - begin);
}

TEST_F(ServerTest, PageAnswersWithoutScript) {
  const RawReply empty = Get("/");
  ASSERT_EQ(empty.status, 200);
  EXPECT_NE(empty.body.find("<html lang=\"tr\">"), std::string::npos);
  EXPECT_EQ(Header(empty, "Content-Language"), "tr");
  EXPECT_NE(empty.body.find("<meta name=\"description\" content=\""), std::string::npos);
  // The box is empty with "34" as its hint: a whole plate typed wherever the
  // box is clicked stays whole.
  const std::string box = PlateBoxTag(empty.body);
  EXPECT_NE(box.find("placeholder=\"34\""), std::string::npos) << box;
  EXPECT_EQ(box.find("value="), std::string::npos) << box;
  EXPECT_NE(empty.body.find("aria-live=\"polite\""), std::string::npos);
  // Nothing from another host: no address with a scheme or a "//" host in
  // the page, its style or its script.
  for (const RawReply& part : {empty, Get("/stil.css"), Get("/sorgu.js")}) {
    EXPECT_EQ(part.status, 200);
    EXPECT_EQ(part.body.find("://"), std::string::npos);
    // A quoted address that starts with // takes the page's own scheme but names another host, so
    // the search for :// alone would miss it.
    EXPECT_EQ(part.body.find("\"//"), std::string::npos);
    EXPECT_EQ(part.body.find("url("), std::string::npos);
    EXPECT_EQ(part.body.find("@import"), std::string::npos);
  }

  // The answer names the plate asked, upper-cased; the box is empty again
  // for the next plate. A plate without its province code is Istanbul's.
  struct Case {
    const char* target;
    const char* asked;
    const char* district;
  };
  // "gma 12" gains the 34 it lacks, and "+tzg12" loses its leading space but gets none put inside,
  // giving "34 TZG12". 3434 is kept as typed and has no district.
  for (const Case& c : {Case{"/?plaka=34+gma+12", "34 GMA 12", "KAĞITHANE"},
                        Case{"/?plaka=gma+12", "34 GMA 12", "KAĞITHANE"},
                        Case{"/?plaka=+tzg12", "34 TZG12", "Verilmedi"},
                        Case{"/?plaka=3434+GMA+12", "3434 GMA 12", ""}}) {
    SCOPED_TRACE(c.target);
    const RawReply answered = Get(c.target);
    ASSERT_EQ(answered.status, 200);
    // The "<" after the text makes the match exact: a longer plate or district would not pass.
    EXPECT_NE(answered.body.find(std::string("id=\"sorulan\">") + c.asked + "<"), std::string::npos);
    EXPECT_NE(answered.body.find(std::string("id=\"ilce\">") + c.district + "<"), std::string::npos);
    EXPECT_EQ(PlateBoxTag(answered.body).find("value="), std::string::npos);
  }
  EXPECT_NE(Get("/?plaka=gma+12").body.find("id=\"baslik\">İSTANBUL<"), std::string::npos);

  // The query decodes to <b>" and the page upper-cases it, so the raw form to look for is <B>" and
  // the escaped one has a capital B as well.
  const RawReply markup = Get("/?plaka=%3Cb%3E%22");
  EXPECT_EQ(markup.body.find("<B>\""), std::string::npos);
  EXPECT_NE(markup.body.find("id=\"sorulan\">&lt;B&gt;&quot;<"), std::string::npos);
}

TEST_F(ServerTest, EveryAnswerCarriesTheSecurityHeaders) {
  // Covers the page, a script, an API answer, an unknown address and a URL refused for its length,
  // since errors must carry these headers too.
  for (const std::string& target : {std::string("/"), std::string("/sorgu.js"), std::string("/api/v1/plaka?q=34"),
                                    std::string("/yok"), "/" + std::string(9000, 'a')}) {
    const RawReply reply = Get(target);
    SCOPED_TRACE(target.substr(0, 20));
    EXPECT_EQ(Header(reply, "X-Content-Type-Options"), "nosniff");
    // rfind at position 0 tests that the policy begins with this directive; more may follow it.
    EXPECT_EQ(Header(reply, "Content-Security-Policy").rfind("default-src 'self'", 0), 0u);
    // The shared server was given no allowed origin, so the header is absent.
    EXPECT_EQ(Header(reply, "Access-Control-Allow-Origin"), "");
  }
}

TEST_F(ServerTest, NoFileIsServedFromDisk) {
  // Tries a plain path, dot segments, the same dots percent-encoded, and a file that CMake leaves
  // in its build directory.
  for (const char* target : {"/etc/passwd", "/../../etc/passwd", "/%2e%2e/%2e%2e/etc/passwd", "/CMakeCache.txt"}) {
    const RawReply reply = Get(target);
    EXPECT_EQ(reply.status, 404) << target;
    EXPECT_EQ(JsonBody(reply).value(u"error").toString(), QStringLiteral("not-found"));
  }
}

// Each limit and what it answers. Every error is JSON with a Turkish message.
TEST_F(ServerTest, LimitsAnswerTheirStatus) {
  std::string manyHeaders;
  // These come on top of the Host and Connection headers that Request adds.
  for (int i = 0; i < 65; ++i) manyHeaders += "X-Baslik-" + std::to_string(i) + ": 1\r\n";
  std::string manyLines;
  // At 10 bytes a line this is 100,010 bytes, far below 1 MiB, so the number of lines is what gets
  // it refused.
  for (int i = 0; i < 10001; ++i) manyLines += "34 GMA 12\n";
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  // Each request is meant to break one limit. The three long headers add up to 17,000 characters,
  // past the 16,384 of 16 KiB, with none above 8,000; the large body is a single byte over 1 MiB.
  const Case cases[] = {
      {"URL over 8 KiB", Request("GET", "/api/v1/plaka?q=" + std::string(9000, 'A')), 414},
      {"65 headers", Request("GET", "/saglik", manyHeaders), 431},
      {"headers over 16 KiB", Request("GET", "/saglik", "X-A: " + std::string(8000, 'a') + "\r\nX-B: " +
                                                             std::string(8000, 'b') + "\r\nX-C: " + std::string(1000, 'c') + "\r\n"), 431},
      {"body over 1 MiB", Request("POST", "/api/v1/plakalar", {}, std::string(1024 * 1024 + 1, 'A')), 413},
      {"10,001 lines", Request("POST", "/api/v1/plakalar", {}, manyLines), 413},
      {"unknown address", Request("GET", "/yok"), 404},
      {"DELETE on the plate", Request("DELETE", "/api/v1/plaka?q=34"), 405},
      {"POST on the plate", Request("POST", "/api/v1/plaka", {}, "34"), 405},
      {"GET on the batch", Request("GET", "/api/v1/plakalar"), 405},
      {"a GET with a body", Request("GET", "/saglik", {}, "gövde"), 400},
      {"no request line", "merhaba\r\n\r\n", 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The server may refuse an oversized request before reading it all; Exchange then stops
    // sending and still reads the answer.
    const RawReply reply = Exchange(Port(), c.request);
    EXPECT_EQ(reply.status, c.status) << reply.head;
    const QJsonObject body = JsonBody(reply);
    EXPECT_FALSE(body.value(u"error").toString().isEmpty()) << reply.body;
    EXPECT_FALSE(body.value(u"message").toString().isEmpty()) << reply.body;
    if (c.status == 405) {
      // HTTP requires a 405 to list the methods the address does take.
      EXPECT_FALSE(Header(reply, "Allow").empty());
    }
  }
  // And it keeps serving.
  EXPECT_EQ(Get("/saglik").status, 200);
}

TEST_F(ServerTest, KeepAliveServesSeveralRequestsOnOneConnection) {
  const std::string one = "GET /api/v1/plaka?q=34GMA12 HTTP/1.1\r\nHost: x\r\n\r\n";
  // All three requests go out in one piece, before any answer is read. The last one asks for the
  // close that ends Exchange.
  const RawReply reply = Exchange(Port(), one + one + "GET /saglik HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
  std::size_t answers = 0;
  // ParseReply splits at the first blank line, so the first status line is in the head and the
  // other two are in the body. Counting in both gives 1 + 2 = 3.
  for (std::size_t at = 0; (at = reply.head.find("HTTP/1.1 200", at)) != std::string::npos; ++at) ++answers;
  for (std::size_t at = 0; (at = reply.body.find("HTTP/1.1 200", at)) != std::string::npos; ++at) ++answers;
  EXPECT_EQ(answers, 3u);
  EXPECT_TRUE(reply.closed);
}

// The one allowed origin is named on every answer; the browser compares it
// with the calling page's.
TEST(ServerCorsTest, OnlyTheNamedOriginIsAllowed) {
  TestServer server({}, "https://ornek.com.tr");
  const auto get = [&](const std::string& origin) {
    return Exchange(server.Port(), Request("GET", "/api/v1/plaka?q=34", "Origin: " + origin + "\r\n"));
  };
  EXPECT_EQ(Header(get("https://ornek.com.tr"), "Access-Control-Allow-Origin"), "https://ornek.com.tr");
  // The header names the configured origin whoever asks and does not echo the caller's, so the
  // browser sees the mismatch and withholds the answer from the page.
  EXPECT_EQ(Header(get("https://baska.example"), "Access-Control-Allow-Origin"), "https://ornek.com.tr");
  // A browser sends this preflight itself before some cross-origin requests, to learn which
  // methods the address allows.
  const RawReply preflight = Exchange(server.Port(), Request("OPTIONS", "/api/v1/plakalar",
                                                              "Origin: https://ornek.com.tr\r\n"
                                                              "Access-Control-Request-Method: POST\r\n"));
  EXPECT_EQ(preflight.status, 204);
  EXPECT_EQ(Header(preflight, "Access-Control-Allow-Origin"), "https://ornek.com.tr");
  EXPECT_EQ(Header(preflight, "Access-Control-Allow-Methods"), "POST");
}

// A client that trickles its request is closed at the head's deadline, and
// others are served meanwhile.
TEST(ServerLimitTest, SlowClientIsClosedAtTheDeadline) {
  ServerLimits limits;
  limits.headTimeout = std::chrono::milliseconds(1000);
  TestServer server(limits);
  const int slow = Connect(server.Port());
  ASSERT_GE(slow, 0);
  // The last header has no line end, so the head stays incomplete however many bytes follow.
  const std::string request = "GET /saglik HTTP/1.1\r\nHost: localhost\r\nX-Yavas: ";
  const auto start = std::chrono::steady_clock::now();
  bool closed = false;
  // Up to 88 bytes, 48 of the request and 40 of filler, go out 100 ms apart, nearly nine seconds
  // in all. A deadline of one second from the start cuts this off after about ten bytes; a timeout
  // restarted by each byte would not fire at all.
  for (std::size_t i = 0; i < request.size() + 40 && !closed; ++i) {
    const char byte = i < request.size() ? request[i] : 'a';
    closed = ::send(slow, &byte, 1, MSG_NOSIGNAL) <= 0;
    // Early on, with the slow connection still open, another client must get its answer.
    if (i == 3) {
      EXPECT_EQ(Exchange(server.Port(), Request("GET", "/saglik")).status, 200);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    char reply[512];
    // Does not wait: -1 mostly means nothing has arrived yet and is ignored, 0 is the server's
    // orderly close, and more is the 408 sent before it.
    const ssize_t n = ::recv(slow, reply, sizeof(reply), MSG_DONTWAIT);
    if (n == 0) closed = true;
    if (n > 0) {
      EXPECT_EQ(std::string(reply, 12), "HTTP/1.1 408");
    }
  }
  ::close(slow);
  EXPECT_TRUE(closed);
  // Leaves slack over the one-second deadline for a busy machine, yet stays well below the time
  // the full trickle would take.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
}

TEST(ServerLimitTest, ConnectionsPastTheCapGet503) {
  ServerLimits limits;
  limits.maxConnections = 1;
  TestServer server(limits);
  const int held = Connect(server.Port());  // takes the one place, idle
  ASSERT_GE(held, 0);
  // connect can return before the server has accepted the connection, so the pause lets the idle
  // client take the place first.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const RawReply refused = Exchange(server.Port(), Request("GET", "/saglik"));
  EXPECT_EQ(refused.status, 503);
  // The refusal is a readable JSON answer, not just a dropped connection.
  EXPECT_EQ(JsonBody(refused).value(u"error").toString(), QStringLiteral("busy"));
  ::close(held);
  // Gives the server time to notice the close and free the place; without the pause the next
  // request could still meet a 503.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(Exchange(server.Port(), Request("GET", "/saglik")).status, 200);
}

}  // namespace
}  // namespace korvalin::test

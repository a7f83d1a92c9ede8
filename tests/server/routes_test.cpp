// The route table and what is made from it: each address with its methods,
// HEAD, OPTIONS and 405; the batch's two forms; the API document.
#include "TestApi.h"
#include "server/EmbeddedFiles.h"
#include "server/OpenApi.h"
#include "version/Version.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <set>

namespace korvalin::test {
namespace {

// The one answer to `request` on a connection of its own.
RawReply Ask(const Api& api, const std::string& request) {
  const ServerLimits limits;
  HttpExchange exchange(api, limits);
  exchange.Received(request);
  // A reply to HEAD has the head of a GET's reply, its length included, but no body, so the
  // splitter must be told not to wait for one.
  const std::vector<RawReply> replies = SplitAnswers(TakeAll(exchange), request.rfind("HEAD ", 0) == 0);
  EXPECT_EQ(replies.size(), 1u) << request.substr(0, 60);
  // The failed count is already reported; an empty reply keeps front() from being called on an
  // empty vector and lets the caller's checks fail normally.
  return replies.empty() ? RawReply{} : replies.front();
}

// Each line in `headers` must bring its own CRLF, since the blank line that ends the head follows
// directly. A POST states its length even when the body is empty, as "Content-Length: 0"; other
// methods do so only with a body.
std::string Message(const std::string& method, const std::string& target, const std::string& headers = {},
                    const std::string& body = {}) {
  std::string request = method + " " + target + " HTTP/1.1\r\nHost: x\r\n" + headers;
  if (!body.empty() || method == "POST") request += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return request + "\r\n" + body;
}

// Text that is no JSON object gives an empty one, so looking up a field finds nothing and the
// comparison fails without a crash.
QJsonObject JsonObject(const std::string& text) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

TEST(RouteTableTest, EveryAddressAnswersItsMethodsAndNoOther) {
  const TestApi api;
  struct Case {
    const char* target;
    // True for an address that takes only POST, false for one that takes GET and HEAD.
    bool post;
    const char* type;
  };
  const Case cases[] = {
      {"/", false, "text/html; charset=utf-8"},
      {"/stil.css", false, "text/css; charset=utf-8"},
      {"/sorgu.js", false, "text/javascript; charset=utf-8"},
      {"/favicon.ico", false, "image/x-icon"},
      {"/api/v1/plaka?q=34%20GMA%2012", false, "application/json; charset=utf-8"},
      {"/api/v1/plakalar", true, "application/jsonl; charset=utf-8"},
      {"/api/v1/buro?ad=kad%C4%B1k%C3%B6y", false, "application/json; charset=utf-8"},
      {"/api/v1/burolar", false, "application/json; charset=utf-8"},
      {"/api/v1/openapi.json", false, "application/json; charset=utf-8"},
      {"/saglik", false, "application/json; charset=utf-8"},
  };
  std::set<std::string> covered;
  for (const Case& c : cases) {
    const std::string target = c.target;
    // Without a "?" find gives npos and substr keeps the whole target. The path alone is what the
    // route table holds, so it is also what the closing comparison needs.
    const std::string path = target.substr(0, target.find('?'));
    covered.insert(path);
    SCOPED_TRACE(target);
    const std::string allow = c.post ? "POST, OPTIONS" : "GET, HEAD, OPTIONS";

    const RawReply answer = Ask(api.api(), Message(c.post ? "POST" : "GET", target, {}, c.post ? "34 GMA 12\n" : ""));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(Header(answer, "Content-Type"), c.type);
    EXPECT_FALSE(answer.body.empty());
    if (!c.post) {
      const RawReply head = Ask(api.api(), Message("HEAD", target));
      // The date is left out because the two answers may be made in different seconds. Everything
      // else in the head must match, though HEAD sends no body.
      EXPECT_EQ(WithoutDate(head.head), WithoutDate(answer.head));
      EXPECT_EQ(head.body, "");
    }

    // Without an allowed origin OPTIONS names the methods and nothing of CORS.
    const RawReply options = Ask(api.api(), Message("OPTIONS", path));
    EXPECT_EQ(options.status, 204);
    EXPECT_EQ(Header(options, "Allow"), allow);
    EXPECT_EQ(Header(options, "Access-Control-Allow-Methods"), "");
    EXPECT_EQ(options.body, "");

    // HEAD is refused only where GET is not served, so it stands in the list for the POST address
    // and is missing from the other.
    for (const char* method : c.post ? std::vector<const char*>{"GET", "HEAD", "PUT", "DELETE"}
                                     : std::vector<const char*>{"POST", "PUT", "DELETE", "PATCH"}) {
      SCOPED_TRACE(method);
      // The body is sent with every method, so a refusal here comes from the method and not from
      // an empty request.
      const RawReply refused = Ask(api.api(), Message(method, path, "Content-Type: text/plain\r\n", "34"));
      EXPECT_EQ(refused.status, 405);
      EXPECT_EQ(Header(refused, "Allow"), allow);
      // A HEAD reply has no body even when it is an error, so there is no error name to read.
      if (std::string(method) != "HEAD") {
        EXPECT_EQ(JsonObject(refused.body).value(u"error").toString(), QStringLiteral("method-not-allowed"));
      }
    }
  }
  // Every address of the table is among the cases.
  std::set<std::string> routes;
  for (const Api::Route& route : Api::Routes()) routes.insert(std::string(route.path));
  // Equality works both ways: a route added without a case fails here, and so does a case whose
  // address has left the table.
  EXPECT_EQ(covered, routes);
  // OPTIONS is answered for known addresses only; an unknown one is not found, whatever the
  // method.
  EXPECT_EQ(Ask(api.api(), Message("OPTIONS", "/yok")).status, 404);
}

// With an origin allowed, OPTIONS is the browser's preflight too, and the
// page of that origin may read the validator.
TEST(RouteTableTest, APreflightNamesWhatACrossOriginCallMayCarry) {
  const TestApi api({}, "https://ornek.com.tr");
  const RawReply preflight = Ask(api.api(), Message("OPTIONS", "/api/v1/plaka",
                                                    "Origin: https://ornek.com.tr\r\n"
                                                    "Access-Control-Request-Method: GET\r\n"
                                                    "Access-Control-Request-Headers: if-none-match\r\n"));
  EXPECT_EQ(preflight.status, 204);
  EXPECT_EQ(Header(preflight, "Allow"), "GET, HEAD, OPTIONS");
  EXPECT_EQ(Header(preflight, "Access-Control-Allow-Origin"), "https://ornek.com.tr");
  // OPTIONS is in Allow but not here: this list names the methods the page's own call may use, and
  // the preflight is sent by the browser.
  EXPECT_EQ(Header(preflight, "Access-Control-Allow-Methods"), "GET, HEAD");
  // The request asks for one header and the answer names all four, so the list is not an echo of
  // what was asked.
  EXPECT_EQ(Header(preflight, "Access-Control-Allow-Headers"), "Accept, Accept-Language, Content-Type, If-None-Match");
  // In seconds: the browser may reuse this preflight for ten minutes.
  EXPECT_EQ(Header(preflight, "Access-Control-Max-Age"), "600");

  const RawReply answer = Ask(api.api(), Message("GET", "/api/v1/plaka?q=34", "Origin: https://ornek.com.tr\r\n"));
  EXPECT_FALSE(Header(answer, "ETag").empty());
  // A script from another origin cannot read ETag unless it is exposed by name, and without it
  // could not send If-None-Match later.
  EXPECT_EQ(Header(answer, "Access-Control-Expose-Headers"), "ETag");
  const TestApi closed;
  EXPECT_EQ(Header(Ask(closed.api(), Message("GET", "/api/v1/plaka?q=34")), "Access-Control-Expose-Headers"), "");
}

// The batch answers JSON Lines, or one JSON array when Accept prefers it;
// both hold the same answers in the same order.
TEST(BatchFormTest, AcceptChoosesJsonLinesOrOneArray) {
  const TestApi api;
  // The middle line is empty and the last has no newline. Both count, so three answers are
  // expected and each answer stays at the position of its input line.
  const std::string plates = "34 GMA 12\n\n06 ABC 123";
  const RawReply plain = Ask(api.api(), Message("POST", "/api/v1/plakalar", {}, plates));
  QJsonArray answers;
  // Splitting a body that ends in a newline leaves an empty last piece, which is no answer and is
  // skipped.
  for (const QByteArray& line : QByteArray::fromStdString(plain.body).split('\n'))
    if (!line.isEmpty()) answers.append(QJsonDocument::fromJson(line).object());
  ASSERT_EQ(answers.size(), 3);
  EXPECT_EQ(answers[0].toObject().value(u"district").toString(), QStringLiteral("KAĞITHANE"));

  struct Case {
    const char* accept;
    bool array;
  };
  for (const Case& c : {Case{"", false},
                        Case{"application/jsonl", false},
                        Case{"application/x-ndjson", false},
                        Case{"*/*", false},
                        Case{"text/html", false},  // neither: the default
                        Case{"application/json", true},
                        Case{"application/json, application/jsonl;q=0.5", true},
                        Case{"application/jsonl, application/json;q=0.9", false},
                        Case{"application/*;q=0.8, application/json", true},
                        Case{"application/json;q=0, */*", false}}) {
    SCOPED_TRACE(c.accept);
    // The empty case sends no Accept header at all, rather than one with an empty value.
    const std::string accept = *c.accept ? std::string("Accept: ") + c.accept + "\r\n" : std::string();
    const RawReply reply = Ask(api.api(), Message("POST", "/api/v1/plakalar", accept, plates));
    EXPECT_EQ(reply.status, 200);
    // Expected in both forms, even when no Accept was sent: a cache that stored one form without
    // it could hand it to a client that wants the other.
    EXPECT_EQ(Header(reply, "Vary"), "Accept");
    if (c.array) {
      EXPECT_EQ(Header(reply, "Content-Type"), "application/json; charset=utf-8");
      QJsonParseError error;
      const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(reply.body), &error);
      EXPECT_EQ(error.error, QJsonParseError::NoError) << reply.body;
      EXPECT_EQ(document.array(), answers);
    } else {
      EXPECT_EQ(Header(reply, "Content-Type"), "application/jsonl; charset=utf-8");
      EXPECT_EQ(reply.body, plain.body);
    }
  }
  // An empty body is an empty answer in either form.
  EXPECT_EQ(Ask(api.api(), Message("POST", "/api/v1/plakalar", {}, "")).body, "");
  // An array with no members, not an empty body, so that the reply still parses as JSON.
  EXPECT_EQ(Ask(api.api(), Message("POST", "/api/v1/plakalar", "Accept: application/json\r\n", "")).body, "[]");
}

// The document lists every address of the API and nothing else, each with
// the methods it takes; every hand-written part belongs to a route.
TEST(ApiDocumentTest, MadeFromTheRouteTable) {
  const QJsonObject document = JsonObject(std::string(OpenApiDocument()));
  EXPECT_EQ(document.value(u"info").toObject().value(u"version").toString(), VersionNumber());
  const QJsonObject paths = document.value(u"paths").toObject();
  QSet<QString> documented;
  QSet<QString> operations;
  for (const Api::Route& route : Api::Routes()) {
    // A route that names no operation is not part of the API document. It is left out of
    // `documented`, so the comparison of paths below fails if the document lists it.
    if (route.operation.empty()) continue;
    // Built from pointer and length, which needs no terminating zero behind the text.
    const QString path = QString::fromUtf8(route.path.data(), static_cast<qsizetype>(route.path.size()));
    documented.insert(path);
    operations.insert(QString::fromUtf8(route.operation.data(), static_cast<qsizetype>(route.operation.size())));
    const QStringList methods = paths.value(path).toObject().keys();
    // The keys of a QJsonObject come sorted, so the expected names are in alphabetical order,
    // "options" before "post".
    const QStringList expected = route.method == http::verb::get
                                     ? QStringList{QStringLiteral("get"), QStringLiteral("head"), QStringLiteral("options")}
                                     : QStringList{QStringLiteral("options"), QStringLiteral("post")};
    EXPECT_EQ(methods, expected) << route.path;
  }
  const QStringList listed = paths.keys();
  EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), documented);
  const QStringList parts = JsonObject(EmbeddedFile("openapi/operations.json")).keys();
  // Fails for a part that no route names as well as for a route whose part is not in the file.
  EXPECT_EQ(QSet<QString>(parts.begin(), parts.end()), operations);
  // Examples of the program's version are its own.
  EXPECT_EQ(std::string(OpenApiDocument()).find("{{"), std::string::npos);
}

}  // namespace
}  // namespace korvalin::test

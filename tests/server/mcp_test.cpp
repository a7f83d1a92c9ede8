// The tool protocol's framing and errors, message by message.
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "server/McpServer.h"
#include "server/PlateService.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sstream>

namespace korvalin {
namespace {

class McpTest : public ::testing::Test {
protected:
  McpTest() : tables_(LoadDatabaseResource()), service_(*tables_.Table().value(), QLocale(QLocale::Turkish)), mcp_(service_) {}

  QJsonObject Ask(const std::string& line) {
    const std::string answer = mcp_.Answer(line);
    return QJsonDocument::fromJson(QByteArray::fromStdString(answer)).object();
  }
  static int ErrorCode(const QJsonObject& answer) {
    return answer.value(u"error").toObject().value(u"code").toInt();
  }

  EmbeddedTable tables_;
  PlateService service_;
  McpServer mcp_;
};

TEST_F(McpTest, BadMessagesGetJsonRpcErrors) {
  struct Case {
    const char* line;
    int code;
  };
  const Case cases[] = {
      {"{", -32700},
      {"\xff\xfe", -32700},
      {"[]", -32600},
      {R"({"jsonrpc":"1.0","id":1,"method":"ping"})", -32600},
      {R"({"jsonrpc":"2.0","id":1})", -32600},
      {R"({"jsonrpc":"2.0","id":{},"method":"ping"})", -32600},
      {R"({"jsonrpc":"2.0","id":1,"method":"nothing/here"})", -32601},
      {R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"yok","arguments":{}}})", -32602},
      {R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"plaka_sorgula","arguments":{"plaka":5}}})", -32602},
      {R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"plaka_sorgula","arguments":"34"}})", -32602},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const QJsonObject answer = Ask(c.line);
    EXPECT_EQ(answer.value(u"jsonrpc").toString(), QStringLiteral("2.0"));
    EXPECT_EQ(ErrorCode(answer), c.code);
    EXPECT_TRUE(answer.contains(u"id"));
  }
}

TEST_F(McpTest, NotificationsAndResponsesGetNoAnswer) {
  EXPECT_EQ(mcp_.Answer(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"), "");
  EXPECT_EQ(mcp_.Answer(R"({"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":1}})"), "");
  EXPECT_EQ(mcp_.Answer(R"({"jsonrpc":"2.0","id":7,"result":{}})"), "");
}

TEST_F(McpTest, InitializeAgreesOnAVersionAndOffersTools) {
  const QJsonObject known = Ask(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-03-26"}})");
  EXPECT_EQ(known.value(u"result").toObject().value(u"protocolVersion").toString(), QStringLiteral("2025-03-26"));
  const QJsonObject unknown = Ask(R"({"jsonrpc":"2.0","id":"a","method":"initialize","params":{"protocolVersion":"1999-01-01"}})");
  EXPECT_EQ(unknown.value(u"id").toString(), QStringLiteral("a"));
  EXPECT_EQ(unknown.value(u"result").toObject().value(u"protocolVersion").toString(), QStringLiteral("2025-06-18"));
  EXPECT_TRUE(unknown.value(u"result").toObject().value(u"capabilities").toObject().contains(u"tools"));
}

TEST_F(McpTest, RunAnswersLineByLineAndSurvivesAnEndlessLine) {
  std::istringstream in(std::string(2 * 1024 * 1024, 'x') + "\n" +
                        R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"plaka_sorgula","arguments":{"plaka":"34 gma 12"}}})"
                        "\n\n" R"({"jsonrpc":"2.0","id":3,"method":"ping"})" "\n");
  std::ostringstream out;
  mcp_.Run(in, out);
  std::istringstream lines(out.str());
  std::string line;
  std::vector<QJsonObject> answers;
  while (std::getline(lines, line)) answers.push_back(QJsonDocument::fromJson(QByteArray::fromStdString(line)).object());
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(ErrorCode(answers[0]), -32700);
  const QJsonObject result = answers[1].value(u"result").toObject();
  EXPECT_FALSE(result.value(u"isError").toBool());
  EXPECT_EQ(result.value(u"structuredContent").toObject().value(u"district").toString(), QStringLiteral("KAĞITHANE"));
  EXPECT_EQ(answers[2].value(u"id").toInt(), 3);
}

}  // namespace
}  // namespace korvalin

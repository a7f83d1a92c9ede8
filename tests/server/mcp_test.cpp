// The tool protocol's framing and errors, message by message.
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "server/McpServer.h"
#include "server/PlateService.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string_view>
#include <vector>

namespace korvalin {
namespace {

using namespace Qt::StringLiterals;

// Drives the protocol server in memory: a test hands one message to Answer, or a whole input to
// Run through string streams, and inspects the JSON that comes back. Ask parses a single answer,
// and Call builds on it by wrapping a tool's arguments in a request and unwrapping the result.
// Protocol errors are read from the answer's error member, while a tool's own failure is an
// ordinary result with isError set. GoogleTest builds a new fixture for each test, so no server
// state passes from one to the next.
class McpTest : public ::testing::Test {
protected:
  McpTest() : tables_(LoadDatabaseResource()), service_(*tables_.Table().value(), QLocale(QLocale::Turkish)), mcp_(service_) {}

  // Text that is no JSON object, the empty string included, comes back as an empty object. Tests
  // that expect silence therefore compare the raw string from Answer instead.
  QJsonObject Ask(const std::string& line) {
    const std::string answer = mcp_.Answer(line);
    return QJsonDocument::fromJson(QByteArray::fromStdString(answer)).object();
  }
  // The result of calling tool `name`.
  QJsonObject Call(const QString& name, const QJsonObject& arguments) {
    const QJsonObject request{{u"jsonrpc"_s, u"2.0"_s},
                              {u"id"_s, 9},
                              {u"method"_s, u"tools/call"_s},
                              {u"params"_s, QJsonObject{{u"name"_s, name}, {u"arguments"_s, arguments}}}};
    // An answer that carries an error has no result, so the caller gets an empty object, in which
    // isError reads as false.
    return Ask(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString()).value(u"result").toObject();
  }
  // Gives 0 when there is no error member, so 0 stands for success in the tables of cases.
  static int ErrorCode(const QJsonObject& answer) {
    return answer.value(u"error").toObject().value(u"code").toInt();
  }

  // Fields are initialised in the order declared here and destroyed in reverse. service_ is built
  // from the table and mcp_ from service_, so the three must keep this order.
  EmbeddedTable tables_;
  PlateService service_;
  McpServer mcp_;
};

TEST_F(McpTest, BadMessagesGetJsonRpcErrors) {
  struct Case {
    const char* line;
    int code;
  };
  // The code tells how far a message got: "{" is not JSON (-32700), "[]" parses but is no request
  // object (-32600), an unknown method is -32601, and a known method with unusable params is
  // -32602.
  const Case cases[] = {
      {"{", -32700},
      {"\xff\xfe", -32700},
      {"[]", -32600},
      {R"({"jsonrpc":"1.0","id":1,"method":"ping"})", -32600},
      {R"({"jsonrpc":"2.0","id":1})", -32600},
      {R"({"jsonrpc":"2.0","id":{},"method":"ping"})", -32600},
      {R"({"jsonrpc":"2.0","id":1,"method":"nothing/here"})", -32601},
      // A call that is no tools/call request: no such tool, no name, arguments that are no object.
      {R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"yok","arguments":{}}})", -32602},
      {R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"arguments":{"plaka":"34"}}})", -32602},
      {R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":7}})", -32602},
      {R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"plaka_sorgula","arguments":"34"}})", -32602},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const QJsonObject answer = Ask(c.line);
    EXPECT_EQ(answer.value(u"jsonrpc").toString(), QStringLiteral("2.0"));
    EXPECT_EQ(ErrorCode(answer), c.code);
    // The id must be present even where none could be read from the message. A null id passes,
    // since contains looks for the key and not its value.
    EXPECT_TRUE(answer.contains(u"id"));
  }
}

// A reply carries the id as the client wrote it, in every kind of reply:
// numbers that a double cannot hold, or whose form Qt would change, and
// strings whose escapes Qt would write otherwise.
TEST_F(McpTest, IdsComeBackAsWritten) {
  const std::string ids[] = {
      "12345678901234567890", "-12345678901234567890", "18446744073709551616", "9007199254740993",
      "0",                    "-0",                    "-7",                   "1.5",
      "-0.0e-0",              "2.5e-3",                "1E+2",                 "1e400",
      "-1e-400",              R"("")",                 R"("a\"b\\c\u00e9\n\/")", "\"kadıköy\"",
      "null",
  };
  // Requests with the id where "$" stands, each answered by another kind of reply.
  const std::string requests[] = {
      R"({"jsonrpc":"2.0","id":$,"method":"ping"})",
      R"({"method":"tools/call","params":{"name":"il_adi","arguments":{"kod":"06"}},"jsonrpc":"2.0" , "id" : $ })",
      R"({"jsonrpc":"2.0","id":$,"method":"tools/call","params":{"name":"il_adi","arguments":{"kod":6}}})",
      R"({"jsonrpc":"2.0","id":$,"method":"tools/call","params":{"name":"yok"}})",
      R"({"jsonrpc":"2.0","id":$,"method":"nothing/here"})",
      R"({"jsonrpc":"1.0","id":$,"method":"ping"})",
      R"({"jsonrpc":"2.0","\u0069d":$,"method":"ping"})",
  };
  for (const std::string& id : ids) {
    for (std::string request : requests) {
      request.replace(request.find('$'), 1, id);
      SCOPED_TRACE(request);
      const std::string reply = mcp_.Answer(request);
      const std::string written = "\"id\":" + id + ",";
      const std::size_t at = reply.find(written);
      ASSERT_NE(at, std::string::npos) << reply;
      // Around the id, the reply is JSON.
      std::string rest = reply;
      rest.replace(at + 5, id.size(), "0");
      const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(rest)).object();
      EXPECT_EQ(answer.value(u"id"), QJsonValue(0)) << reply;
      EXPECT_NE(answer.contains(u"result"), answer.contains(u"error")) << reply;
    }
  }
}

// A JSON value that is no object is an invalid request, as is an id of a
// kind JSON-RPC does not allow; a text that is not JSON is a parse error,
// and so is an id that Qt would read though JSON does not write it so (it
// would go back as it came, as no JSON). Neither has an id to answer.
TEST_F(McpTest, MessagesThatAreNoRequestAreAnsweredWithoutAnId) {
  struct Case {
    const char* line;
    int code;
  };
  const Case cases[] = {
      {"42", -32600},
      {"\"x\"", -32600},
      {"null", -32600},
      {"true", -32600},
      {" -1.5e3 ", -32600},
      {R"({"jsonrpc":"2.0","id":true,"method":"ping"})", -32600},
      {R"({"jsonrpc":"2.0","id":[1],"method":"ping"})", -32600},
      {R"({"jsonrpc":"2.0","id":{"a":1},"method":"ping"})", -32600},
      {R"({"jsonrpc":"2.0","method":"ping","id":false})", -32600},
      {R"({"jsonrpc":"2.0","id":1.,"method":"ping"})", -32700},
      {R"({"jsonrpc":"2.0","id":.5,"method":"ping"})", -32700},
      {R"({"jsonrpc":"2.0","id":1.e5,"method":"ping"})", -32700},
      {R"({"jsonrpc":"2.0","id":01,"method":"ping"})", -32700},
      {R"({"jsonrpc":"2.0","id":+1,"method":"ping"})", -32700},
      {R"({"jsonrpc":"2.0","id":NaN,"method":"ping"})", -32700},
      {"{\"jsonrpc\":\"2.0\",\"id\":\"a\tb\",\"method\":\"ping\"}", -32700},
      {R"({"jsonrpc":"2.0","id":"a\xb","method":"ping"})", -32700},
      {R"({"jsonrpc":"2.0","id":"\u12","method":"ping"})", -32700},
      {"{", -32700},
      {"\"x", -32700},
      {"1.", -32700},
      {"42 43", -32700},
      {R"({"a":1,})", -32700},
      {R"({"jsonrpc":"2.0","id":1,"method":"ping"}})", -32700},
      {R"({"jsonrpc":"2.0","id":1 2,"method":"ping"})", -32700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const QJsonObject answer = Ask(c.line);
    EXPECT_EQ(ErrorCode(answer), c.code);
    EXPECT_TRUE(answer.contains(u"id"));
    EXPECT_TRUE(answer.value(u"id").isNull());
  }
}

// Batches are answered in a session at revision 2025-03-26, which has them,
// and refused at the others, and before initialize (at the newest, which
// the server offers). The latest initialize decides.
TEST_F(McpTest, BatchesAreAnsweredOnlyAtTheRevisionThatHasThem) {
  struct Case {
    std::vector<const char*> asked;  // the revisions asked for, in turn
    const char* agreed;              // the revision the batch meets
  };
  const Case cases[] = {
      {{}, nullptr},
      {{"2024-11-05"}, "2024-11-05"},
      {{"2025-03-26"}, "2025-03-26"},
      {{"2025-06-18"}, "2025-06-18"},
      {{"2025-11-25"}, "2025-11-25"},
      {{"1999-01-01"}, "2025-11-25"},
      {{"2025-03-26", "2025-06-18"}, "2025-06-18"},
      {{"2025-06-18", "2025-03-26"}, "2025-03-26"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agreed ? c.agreed : "(no initialize)");
    McpServer mcp(service_);
    for (const char* asked : c.asked)
      mcp.Answer(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":")" + std::string(asked) + "\"}}");
    const QJsonDocument reply = QJsonDocument::fromJson(QByteArray::fromStdString(
        mcp.Answer(R"([{"jsonrpc":"2.0","id":1,"method":"ping"},{"jsonrpc":"2.0","id":"b","method":"ping"}])")));
    if (c.agreed && std::string_view(c.agreed) == "2025-03-26") {
      ASSERT_TRUE(reply.isArray());
      ASSERT_EQ(reply.array().size(), 2);
      EXPECT_EQ(reply.array().at(0).toObject().value(u"id"), QJsonValue(1));
      EXPECT_EQ(reply.array().at(1).toObject().value(u"id"), QJsonValue(u"b"_s));
      EXPECT_TRUE(reply.array().at(1).toObject().contains(u"result"));
    } else {
      ASSERT_TRUE(reply.isObject());
      EXPECT_EQ(ErrorCode(reply.object()), -32600);
      EXPECT_TRUE(reply.object().value(u"id").isNull());
      const QString message = reply.object().value(u"error").toObject().value(u"message").toString();
      EXPECT_TRUE(message.contains(u"batches")) << message.toStdString();
      EXPECT_TRUE(message.contains(QString::fromLatin1(c.agreed ? c.agreed : "2025-11-25"))) << message.toStdString();
    }
    // An empty batch, and one that is not JSON, whatever the revision.
    EXPECT_EQ(ErrorCode(QJsonDocument::fromJson(QByteArray::fromStdString(mcp.Answer("[ ]"))).object()), -32600);
    EXPECT_EQ(ErrorCode(QJsonDocument::fromJson(QByteArray::fromStdString(
                            mcp.Answer(R"([{"jsonrpc":"2.0","id":1,"method":"ping"},tru])")))
                            .object()),
              -32700);
  }
}

// At 2025-03-26, each member of a batch is answered as it would be alone,
// but initialize, which may not be in one; notifications and responses get
// no reply, and a batch of them alone gets nothing at all.
TEST_F(McpTest, ABatchIsAnsweredMemberByMember) {
  const std::string ping = R"({"jsonrpc":"2.0","id":1,"method":"ping"})";
  const std::string notification = R"({"jsonrpc":"2.0","method":"notifications/initialized"})";
  const std::string response = R"({"jsonrpc":"2.0","id":7,"result":{}})";
  const std::string initialize =
      R"({"jsonrpc":"2.0","id":3,"method":"initialize","params":{"protocolVersion":"2025-06-18"}})";
  struct Reply {
    QJsonValue id;
    int code;  // 0 for a result
  };
  struct Case {
    std::string batch;
    std::vector<Reply> replies;  // none: nothing is written
  };
  const Case cases[] = {
      {"[" + ping + "]", {{1, 0}}},
      {"[ " + notification + " , " + ping + " , " + response + " ]", {{1, 0}}},
      {"[" + notification + "," + response + "]", {}},
      {"[42," + ping + ",[]," + R"({"jsonrpc":"2.0","id":true,"method":"ping"})" + "]",
       {{QJsonValue::Null, -32600}, {1, 0}, {QJsonValue::Null, -32600}, {QJsonValue::Null, -32600}}},
      {"[" + initialize + "," + ping + "]", {{3, -32600}, {1, 0}}},
      {R"([{"jsonrpc":"2.0","id":5,"method":"tools/call","params":{"name":"il_adi","arguments":{"kod":"06"}}},)"
       R"({"jsonrpc":"2.0","id":6,"method":"tools/call","params":{"name":"yok"}},)"
       R"({"jsonrpc":"2.0","id":"7","method":"nothing/here"}])",
       {{5, 0}, {6, -32602}, {u"7"_s, -32601}}},
  };
  McpServer mcp(service_);
  mcp.Answer(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"2025-03-26"}})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.batch);
    const std::string reply = mcp.Answer(c.batch);
    if (c.replies.empty()) {
      EXPECT_EQ(reply, "");
      continue;
    }
    const QJsonArray replies = QJsonDocument::fromJson(QByteArray::fromStdString(reply)).array();
    ASSERT_EQ(replies.size(), static_cast<qsizetype>(c.replies.size())) << reply;
    for (std::size_t i = 0; i < c.replies.size(); ++i) {
      const QJsonObject answer = replies.at(static_cast<qsizetype>(i)).toObject();
      EXPECT_EQ(answer.value(u"jsonrpc"), QJsonValue(u"2.0"_s)) << i;
      EXPECT_EQ(answer.value(u"id"), c.replies[i].id) << i;
      EXPECT_EQ(ErrorCode(answer), c.replies[i].code) << i;
    }
  }
  // A tool's answer in a batch is the one it gives alone, and ids keep their text there too.
  const std::string call =
      R"({"jsonrpc":"2.0","id":12345678901234567890,"method":"tools/call","params":{"name":"plaka_sorgula","arguments":{"plaka":"34 gma 12"}}})";
  const std::string alone = mcp.Answer(call);
  EXPECT_EQ(mcp.Answer("[" + call + "]"), "[" + alone + "]");
  EXPECT_NE(alone.find("\"id\":12345678901234567890,"), std::string::npos) << alone;
  EXPECT_NE(alone.find("\"structuredContent\":{"), std::string::npos) << alone;
}

TEST_F(McpTest, NotificationsAndResponsesGetNoAnswer) {
  EXPECT_EQ(mcp_.Answer(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"), "");
  EXPECT_EQ(mcp_.Answer(R"({"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":1}})"), "");
  // An id alone does not make a request: the result member marks this as a response, which gets
  // silence. The same message with neither method nor result is refused with -32600 in the test
  // above.
  EXPECT_EQ(mcp_.Answer(R"({"jsonrpc":"2.0","id":7,"result":{}})"), "");
}

TEST_F(McpTest, InitializeAgreesOnAVersionAndOffersTools) {
  struct Case {
    const char* asked;  // null: the client names none
    const char* agreed;
  };
  // A known version is echoed. Any other listed here gets 2025-11-25, whether it is older
  // (1999-01-01) or later (2026-01-01), so the choice is not the nearest match.
  const Case cases[] = {
      {"2025-11-25", "2025-11-25"}, {"2025-06-18", "2025-06-18"}, {"2025-03-26", "2025-03-26"},
      {"2024-11-05", "2024-11-05"}, {"1999-01-01", "2025-11-25"}, {"2026-01-01", "2025-11-25"},
      {nullptr, "2025-11-25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked ? c.asked : "(none)");
    QJsonObject params;
    // Without a version the request still carries params, as an empty object.
    if (c.asked) params.insert(u"protocolVersion", QString::fromLatin1(c.asked));
    const QJsonObject request{{u"jsonrpc"_s, u"2.0"_s}, {u"id"_s, u"a"_s}, {u"method"_s, u"initialize"_s}, {u"params"_s, params}};
    const QJsonObject answer = Ask(QJsonDocument(request).toJson(QJsonDocument::Compact).toStdString());
    // The string id must come back as a string; toString would give an empty string for a number.
    EXPECT_EQ(answer.value(u"id").toString(), QStringLiteral("a"));
    const QJsonObject result = answer.value(u"result").toObject();
    EXPECT_EQ(result.value(u"protocolVersion").toString(), QString::fromLatin1(c.agreed));
    EXPECT_TRUE(result.value(u"capabilities").toObject().contains(u"tools"));
  }
}

// Every tool: only reads, the same answer each time, and a structured answer
// with every field its output schema requires, for the example its own input
// schema gives.
TEST_F(McpTest, ToolsDeclareTheirNatureAndTheShapeOfTheirAnswers) {
  const QJsonArray tools = Ask(R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})")
                               .value(u"result").toObject().value(u"tools").toArray();
  QStringList names;
  for (const QJsonValue& value : tools) {
    const QJsonObject tool = value.toObject();
    const QString name = tool.value(u"name").toString();
    SCOPED_TRACE(name.toStdString());
    names.append(name);
    const QJsonObject annotations = tool.value(u"annotations").toObject();
    // The hints are compared as JSON values because toBool would read a missing hint as false, and
    // the two hints expected to be false would then pass without being declared.
    EXPECT_EQ(annotations.value(u"readOnlyHint"), QJsonValue(true));
    EXPECT_EQ(annotations.value(u"idempotentHint"), QJsonValue(true));
    EXPECT_EQ(annotations.value(u"destructiveHint"), QJsonValue(false));
    EXPECT_EQ(annotations.value(u"openWorldHint"), QJsonValue(false));

    const QJsonObject output = tool.value(u"outputSchema").toObject();
    ASSERT_EQ(output.value(u"type").toString(), QStringLiteral("object"));
    QJsonObject arguments;
    const QJsonObject properties = tool.value(u"inputSchema").toObject().value(u"properties").toObject();
    // Builds a call from the first example of each property. A property without examples yields an
    // undefined value, which insert leaves out, and a tool without properties is called with {}.
    for (auto it = properties.begin(); it != properties.end(); ++it)
      arguments.insert(it.key(), it.value().toObject().value(u"examples").toArray().at(0));
    const QJsonObject result = Call(name, arguments);
    EXPECT_FALSE(result.value(u"isError").toBool());
    const QJsonObject structured = result.value(u"structuredContent").toObject();
    // Stops here if the call gave nothing structured, which also catches a protocol error, since
    // Call turns that into an empty object.
    ASSERT_FALSE(structured.isEmpty());
    for (const QJsonValue& field : output.value(u"required").toArray())
      EXPECT_TRUE(structured.contains(field.toString())) << field.toString().toStdString();
    // The same object as text, for clients that read only text.
    EXPECT_EQ(QJsonDocument::fromJson(result.value(u"content").toArray().at(0).toObject().value(u"text").toString().toUtf8())
                  .object(),
              structured);
  }
  // Sorting makes the check independent of the order in which tools are listed. A tool added,
  // renamed or listed twice fails it, so this list changes along with the server's.
  names.sort();
  EXPECT_EQ(names, QStringList({u"buro_serileri"_s, u"burolar"_s, u"il_adi"_s, u"plaka_sorgula"_s}));
}

// Arguments that do not fit a tool are its answer, not a protocol error: a
// text naming the argument, in Turkish and English, with a call that works.
TEST_F(McpTest, ArgumentMistakesAreToolResultsWithACorrection) {
  struct Case {
    const char* tool;
    const char* arguments;  // JSON, or null for none at all
    const char* named;      // what the text must name
  };
  // A value of the wrong type must be named by its JSON type in Turkish, as "sayı" for the number
  // 34. An unknown key must be named itself, even when the expected key is missing too, as with
  // "plate", or is present and valid, as with "il".
  const Case cases[] = {
      {"plaka_sorgula", nullptr, "\"plaka\""},
      {"plaka_sorgula", "{}", "\"plaka\""},
      {"plaka_sorgula", R"({"plaka":34})", "sayı"},
      {"plaka_sorgula", R"({"plaka":null})", "null"},
      {"plaka_sorgula", R"({"plaka":["34 GMA 12"]})", "dizi"},
      {"plaka_sorgula", R"({"plate":"34 GMA 12"})", "\"plate\""},
      {"plaka_sorgula", R"({"plaka":"34 GMA 12","il":"34"})", "\"il\""},
      {"buro_serileri", R"({"buro":true})", "doğru/yanlış"},
      {"buro_serileri", R"({"ad":"kadıköy"})", "\"ad\""},
      {"il_adi", R"({"kod":6})", "sayı"},
      {"il_adi", R"({"kod":{"kod":"06"}})", "nesne"},
      {"burolar", R"({"buro":"kadıköy"})", "\"buro\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + (c.arguments ? c.arguments : "(none)"));
    QJsonObject params{{u"name"_s, QString::fromLatin1(c.tool)}};
    if (c.arguments) params.insert(u"arguments", QJsonDocument::fromJson(c.arguments).object());
    // Built by hand because Call always sends arguments and drops the outer answer, whose lack of
    // an error member is checked below.
    const QJsonObject answer = Ask(QJsonDocument(QJsonObject{{u"jsonrpc"_s, u"2.0"_s},
                                                             {u"id"_s, 4},
                                                             {u"method"_s, u"tools/call"_s},
                                                             {u"params"_s, params}})
                                       .toJson(QJsonDocument::Compact)
                                       .toStdString());
    EXPECT_FALSE(answer.contains(u"error"));
    const QJsonObject result = answer.value(u"result").toObject();
    EXPECT_TRUE(result.value(u"isError").toBool());
    EXPECT_FALSE(result.contains(u"structuredContent"));
    const QString text = result.value(u"content").toArray().at(0).toObject().value(u"text").toString();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.named))) << text.toStdString();
    EXPECT_TRUE(text.contains(u" / ")) << "Turkish, then English: " << text.toStdString();
    // The call the text shows is one that works.
    const qsizetype open = text.indexOf(u'{');
    ASSERT_GE(open, 0) << text.toStdString();
    // Cuts from the first "{" to the next "}", both included, so "{}" has length 2. The sample
    // call must therefore be the first object in the text and hold no nested object, which would
    // be cut short.
    const QJsonObject shown = QJsonDocument::fromJson(text.mid(open, text.indexOf(u'}', open) - open + 1).toUtf8()).object();
    EXPECT_FALSE(Call(QString::fromLatin1(c.tool), shown).value(u"isError").toBool()) << text.toStdString();
  }
}

// Here the arguments have the right shape but match nothing. The text must help the caller on: the
// misspelt "kadikoyy" brings up the name KADIKÖY, and code 99 the valid range.
TEST_F(McpTest, ToolsThatCannotAnswerSayWhy) {
  const QJsonObject office = Call(u"buro_serileri"_s, QJsonObject{{u"buro"_s, u"kadikoyy"_s}});
  EXPECT_TRUE(office.value(u"isError").toBool());
  EXPECT_TRUE(office.value(u"content").toArray().at(0).toObject().value(u"text").toString().contains(u"KADIKÖY"));
  const QJsonObject province = Call(u"il_adi"_s, QJsonObject{{u"kod"_s, u"99"_s}});
  EXPECT_TRUE(province.value(u"isError").toBool());
  EXPECT_TRUE(province.value(u"content").toArray().at(0).toObject().value(u"text").toString().contains(u"01–81"));
}

TEST_F(McpTest, RunAnswersLineByLineAndSurvivesAnEndlessLine) {
  // Four lines go in: 2 MiB of "x", a tool call, a blank line and a ping. The long line must cost
  // exactly one error and leave the next line intact, and the blank one gets no answer, so three
  // answers come out.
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

TEST_F(McpTest, RunAnswersALastLineWithoutNewline) {
  struct Case {
    std::string input;
    int code;  // of the one answer: 0 for a result
  };
  // The end of input closes a line as a newline would, and a carriage return left at its end does
  // no harm. Cut-off JSON and an overlong line still get their error.
  const Case cases[] = {
      {R"({"jsonrpc":"2.0","id":1,"method":"ping"})", 0},
      {R"({"jsonrpc":"2.0","id":1,"method":"ping"})" "\r", 0},
      {"{\"jsonrpc\":", -32700},
      {std::string(2 * 1024 * 1024, 'x'), -32700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.substr(0, 60));
    std::istringstream in(c.input);
    std::ostringstream out;
    EXPECT_TRUE(mcp_.Run(in, out).ok);
    const std::string written = out.str();
    // Must come before the next check: for an empty string find gives npos and size() - 1 wraps
    // round to the same value, so silence would pass as one line.
    ASSERT_FALSE(written.empty());
    EXPECT_EQ(written.find('\n'), written.size() - 1) << "one line";
    const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(written)).object();
    EXPECT_EQ(ErrorCode(answer), c.code);
  }
}

// An output that takes nothing, as a full disk does.
class FullBuffer : public std::streambuf {
protected:
  // Single characters arrive here and blocks in xsputn, so both refuse, whichever way the server
  // writes. Each sets errno, from which the expected error text is made.
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
  std::streamsize xsputn(const char*, std::streamsize) override {
    errno = ENOSPC;
    return 0;
  }
};

TEST_F(McpTest, RunStopsAtAnAnswerItCannotWrite) {
  const std::string second = R"({"jsonrpc":"2.0","id":2,"method":"ping"})";
  std::istringstream in(R"({"jsonrpc":"2.0","method":"notifications/initialized"})" "\n"
                        R"({"jsonrpc":"2.0","id":1,"method":"ping"})" "\n" + second + "\n");
  FullBuffer full;
  std::ostream out(&full);
  const McpServer::RunStatus status = mcp_.Run(in, out);
  EXPECT_FALSE(status.ok);
  EXPECT_EQ(status.writeError, std::strerror(ENOSPC));
  // Nothing more was read once the first answer failed.
  std::string rest;
  // Reads on from the same stream, so this also requires Run to take no characters beyond the
  // newline of the message it is answering.
  std::getline(in, rest);
  EXPECT_EQ(rest, second);

  // A notification needs no answer, so an input of them alone ends well.
  std::istringstream quiet(R"({"jsonrpc":"2.0","method":"notifications/initialized"})" "\n");
  // A new stream is needed because the first one keeps its error state after the failed write.
  // FullBuffer itself holds no state, and flushing it succeeds, since sync is not overridden.
  std::ostream stillFull(&full);
  EXPECT_TRUE(mcp_.Run(quiet, stillFull).ok);
}

}  // namespace
}  // namespace korvalin

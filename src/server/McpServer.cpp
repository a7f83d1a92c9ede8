#include "server/McpServer.h"

#include "lookup/AnswerJson.h"
#include "server/OpenApi.h"
#include "server/PlateService.h"
#include "version/Version.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>
#include <vector>

namespace korvalin {

namespace {

// MCP gives a server no way to learn its client's language: what an
// assistant reads here is written in Turkish and English together, and stays
// so in every language the server is started in. This marks such texts.
template <typename Text>
constexpr Text Bilingual(Text text) {
  return text;
}

// JSON-RPC 2.0 error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;

// A line longer than this is answered as a parse error without being kept.
constexpr std::size_t kMaxLine = 1024 * 1024;

// Protocol revisions this server speaks, newest first; the newest is offered
// to a client that asks for one it does not know.
const QStringList kProtocolVersions{QStringLiteral("2025-11-25"), QStringLiteral("2025-06-18"),
                                     QStringLiteral("2025-03-26"), QStringLiteral("2024-11-05")};

// Batches of requests are part of revision 2025-03-26 alone: the revisions
// before it had none, and 2025-06-18 took them out.
bool HasBatches(const QString& revision) {
  return revision == QStringLiteral("2025-03-26");
}

// The tools as tools/list gives them, but for two things Tools() fills in:
// the annotations, the same for every tool, and the output schema, which a
// string here names: the API document's schema of the same object, so that
// HTTP and the tools describe their answers once. Every argument is a
// string, and its first example is what a mistaken call is shown.
constexpr std::string_view kTools = Bilingual(R"json([
  {
    "name": "plaka_sorgula",
    "title": "Plaka sorgula / Look up a plate",
    "description": "Bir Türk plakasını hangi İstanbul ilçe tescil bürosunun verdiğini söyler; başka illerin plakaları için ili söyler. Tells which Istanbul district registration office issued a Turkish licence plate; for plates of other provinces, tells the province.",
    "inputSchema": {
      "type": "object",
      "properties": {
        "plaka": { "type": "string", "description": "Plaka, örneğin \"34 GMA 12\" / The plate, e.g. \"34 GMA 12\"", "examples": ["34 GMA 12"] }
      },
      "required": ["plaka"],
      "additionalProperties": false
    },
    "outputSchema": "Answer"
  },
  {
    "name": "buro_serileri",
    "title": "Büronun serileri / An office's series",
    "description": "Bir ilçe tescil bürosunun verdiği harf serilerini ve rakam sayılarını listeler. Lists the letter series and digit counts that a district registration office issued.",
    "inputSchema": {
      "type": "object",
      "properties": {
        "buro": { "type": "string", "description": "Büronun adı, örneğin \"kadıköy\" / The office's name, e.g. \"kadıköy\"", "examples": ["kadıköy"] }
      },
      "required": ["buro"],
      "additionalProperties": false
    },
    "outputSchema": "Office"
  },
  {
    "name": "burolar",
    "title": "Bürolar / The offices",
    "description": "İstanbul'un ilçe tescil bürolarını listeler; buro_serileri bu adları tanır. Lists Istanbul's district registration offices; buro_serileri knows these names.",
    "inputSchema": { "type": "object", "properties": {}, "additionalProperties": false },
    "outputSchema": "OfficeList"
  },
  {
    "name": "il_adi",
    "title": "İl adı / Province name",
    "description": "Plaka il kodunun (01–81) hangi ile ait olduğunu söyler. Tells which province a plate's province code (01–81) belongs to.",
    "inputSchema": {
      "type": "object",
      "properties": {
        "kod": { "type": "string", "description": "İki haneli il kodu, örneğin \"06\" / The two-digit province code, e.g. \"06\"", "examples": ["06"] }
      },
      "required": ["kod"],
      "additionalProperties": false
    },
    "outputSchema": {
      "type": "object",
      "required": ["code", "province"],
      "properties": {
        "code": { "type": "string", "pattern": "^[0-9]{2}$", "examples": ["06"] },
        "province": { "type": "string", "examples": ["ANKARA"] }
      }
    }
  }
])json");

// A reply: `member` ("result" or "error") for the request whose id the
// client wrote as `id`.
std::string Reply(std::string_view id, std::string_view member, const QJsonObject& value) {
  std::string line = "{\"jsonrpc\":\"2.0\",\"id\":";
  line.append(id);
  line.append(",\"").append(member).append("\":");
  line.append(QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString());
  line.push_back('}');
  return line;
}

std::string RpcError(std::string_view id, int code, const QString& message) {
  return Reply(id, "error", QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}});
}

std::string RpcResult(std::string_view id, const QJsonObject& result) {
  return Reply(id, "result", result);
}

// The tools, made once from kTools.
const QJsonArray& Tools() {
  static const QJsonArray tools = [] {
    const QJsonObject apiSchemas = QJsonDocument::fromJson(QByteArray::fromRawData(OpenApiDocument().data(),
                                                                                    static_cast<qsizetype>(OpenApiDocument().size())))
                                       .object()
                                       .value(QStringLiteral("components"))
                                       .toObject()
                                       .value(QStringLiteral("schemas"))
                                       .toObject();
    // The tools only read a table that never changes, and reach nothing
    // outside this process.
    const QJsonObject annotations{{QStringLiteral("readOnlyHint"), true},
                                  {QStringLiteral("destructiveHint"), false},
                                  {QStringLiteral("idempotentHint"), true},
                                  {QStringLiteral("openWorldHint"), false}};
    QJsonArray list;
    for (const QJsonValue& value :
         QJsonDocument::fromJson(QByteArray::fromRawData(kTools.data(), static_cast<qsizetype>(kTools.size()))).array()) {
      QJsonObject tool = value.toObject();
      const QJsonValue output = tool.value(QStringLiteral("outputSchema"));
      if (output.isString()) tool.insert(QStringLiteral("outputSchema"), apiSchemas.value(output.toString()));
      tool.insert(QStringLiteral("annotations"), annotations);
      list.append(tool);
    }
    return list;
  }();
  return tools;
}

QJsonObject FindTool(const QString& name) {
  for (const QJsonValue& tool : Tools())
    if (tool.toObject().value(QStringLiteral("name")).toString() == name) return tool.toObject();
  return {};
}

QString ToolNames() {
  QStringList names;
  for (const QJsonValue& tool : Tools()) names.append(tool.toObject().value(QStringLiteral("name")).toString());
  return names.join(QStringLiteral(", "));
}

// A JSON value's kind, in Turkish and in English, for telling what was given.
std::pair<QString, QString> KindOf(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::Null: return {QStringLiteral("null"), QStringLiteral("null")};
    case QJsonValue::Bool: return {Bilingual(QStringLiteral("doğru/yanlış")), Bilingual(QStringLiteral("a boolean"))};
    case QJsonValue::Double: return {Bilingual(QStringLiteral("sayı")), Bilingual(QStringLiteral("a number"))};
    case QJsonValue::Array: return {Bilingual(QStringLiteral("dizi")), Bilingual(QStringLiteral("an array"))};
    case QJsonValue::Object: return {Bilingual(QStringLiteral("nesne")), Bilingual(QStringLiteral("an object"))};
    default: return {Bilingual(QStringLiteral("metin")), Bilingual(QStringLiteral("a string"))};
  }
}

// What is wrong with `arguments` for `tool`, worded so that the assistant can
// correct its call; empty when they fit the tool's input schema.
QString ArgumentMistake(const QJsonObject& tool, const QJsonObject& arguments) {
  const QString name = tool.value(QStringLiteral("name")).toString();
  const QJsonObject schema = tool.value(QStringLiteral("inputSchema")).toObject();
  const QJsonObject properties = schema.value(QStringLiteral("properties")).toObject();
  // A call that would work, from each argument's first example.
  QJsonObject example;
  for (auto it = properties.begin(); it != properties.end(); ++it)
    example.insert(it.key(), it.value().toObject().value(QStringLiteral("examples")).toArray().at(0));
  const QString call = QString::fromUtf8(QJsonDocument(example).toJson(QJsonDocument::Compact));

  for (auto it = arguments.begin(); it != arguments.end(); ++it) {
    if (properties.contains(it.key())) continue;
    if (properties.isEmpty())
      return Bilingual(QStringLiteral("%1 aracının \"%2\" diye bir argümanı yok; argüman almaz, %3 ile çağırın. / "
                                      "%1 has no argument \"%2\"; it takes none: call it with %3."))
          .arg(name, it.key(), call);
    const QString known = QStringLiteral("\"") + properties.keys().join(QStringLiteral("\", \"")) + QStringLiteral("\"");
    return Bilingual(QStringLiteral("%1 aracının \"%2\" diye bir argümanı yok; argümanları: %3, örneğin %4. / "
                                    "%1 has no argument \"%2\"; its arguments: %3, e.g. %4."))
        .arg(name, it.key(), known, call);
  }
  for (const QJsonValue& required : schema.value(QStringLiteral("required")).toArray()) {
    if (arguments.contains(required.toString())) continue;
    return Bilingual(QStringLiteral("%1 için \"%2\" argümanı gerekli, örneğin %3. / %1 needs the argument \"%2\", e.g. %3."))
        .arg(name, required.toString(), call);
  }
  for (auto it = arguments.begin(); it != arguments.end(); ++it) {
    if (it.value().isString()) continue;
    const auto [turkish, english] = KindOf(it.value());
    return Bilingual(QStringLiteral("%1: \"%2\" metin olmalı, %3 verildi; örneğin %4. / "
                                    "%1: \"%2\" must be a string, not %5; e.g. %4."))
        .arg(name, it.key(), turkish, call, english);
  }
  return {};
}

// What a tool answered: an object as JSON text, or why it could not answer.
struct ToolAnswer {
  std::string json;
  QString mistake;  // for the assistant to read; empty when `json` holds the answer
};

ToolAnswer Mistake(QString text) {
  return ToolAnswer{{}, std::move(text)};
}

// The reply to a tools/call. An answer goes out twice: as text, for clients
// that read only text, and as structured content, which the tool's output
// schema describes; the object's JSON is written into the reply as it is.
std::string ToolReply(std::string_view id, const ToolAnswer& answer) {
  if (!answer.mistake.isEmpty()) {
    const QJsonObject content{{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), answer.mistake}};
    return RpcResult(id, QJsonObject{{QStringLiteral("content"), QJsonArray{content}}, {QStringLiteral("isError"), true}});
  }
  std::string line = "{\"jsonrpc\":\"2.0\",\"id\":";
  line.append(id);
  line.append(",\"result\":{\"content\":[{\"text\":");
  AppendJsonString(line, answer.json);
  line.append(",\"type\":\"text\"}],\"isError\":false,\"structuredContent\":");
  line.append(answer.json);
  line.append("}}");
  return line;
}

// Runs tool `name`, whose arguments fit its input schema.
ToolAnswer CallTool(const PlateService& service, const QString& name, const QJsonObject& arguments) {
  if (name == QStringLiteral("plaka_sorgula"))
    return {service.AnswerJson(arguments.value(QStringLiteral("plaka")).toString().toStdString()), {}};
  if (name == QStringLiteral("burolar")) return {service.OfficesJson(), {}};
  if (name == QStringLiteral("buro_serileri")) {
    const QString office = arguments.value(QStringLiteral("buro")).toString();
    if (std::optional<std::string> json = service.OfficeJson(office)) return {std::move(*json), {}};
    const QStringList closest = service.ClosestOffices(office);
    return Mistake(Bilingual(QStringLiteral("Böyle bir büro yok / No such office: %1. ")).arg(office) +
                   (closest.isEmpty() ? QString()
                                      : Bilingual(QStringLiteral("En yakınları / Closest: %1. "))
                                            .arg(closest.join(QStringLiteral(", ")))) +
                   Bilingual(QStringLiteral("Bütün bürolar için / For every office: burolar")));
  }
  const QString code = arguments.value(QStringLiteral("kod")).toString();
  if (std::optional<std::string> json = PlateService::ProvinceJson(code)) return {std::move(*json), {}};
  return Mistake(
      Bilingual(QStringLiteral("\"%1\" bir il kodu değil: il kodları iki haneli, 01–81, örneğin {\"kod\":\"06\"}. / "
                               "\"%1\" is not a province code: codes have two digits, 01–81, e.g. {\"kod\":\"06\"}."))
          .arg(code));
}

// Reading a message. Qt reads JSON into values and every number into a
// double, so an id such as 12345678901234567890 would come back changed, and
// one beyond a double's range would not be read at all. A reply must carry
// the id as the client wrote it: its text is found in the message and kept,
// and Qt reads the rest. The walk below follows only the shape of the text
// (strings, brackets, commas); whether it is JSON, Qt's reading decides, and
// for the id, which goes back as it came, the checks of IsJsonWord.

constexpr std::size_t kNoEnd = std::string_view::npos;

bool IsJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t SkipSpace(std::string_view text, std::size_t at) {
  while (at < text.size() && IsJsonSpace(text[at])) ++at;
  return at;
}

// Just past the closing quote of the string that opens at `at`.
std::size_t StringEnd(std::string_view text, std::size_t at) {
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\')
      ++i;
    else if (text[i] == '"')
      return i + 1;
  }
  return kNoEnd;
}

// Just past the value that begins at `at`: a string, an object or array up to
// the bracket that closes it, or a word (a number, true, false, null).
std::size_t ValueEnd(std::string_view text, std::size_t at) {
  if (at >= text.size()) return kNoEnd;
  if (text[at] == '"') return StringEnd(text, at);
  if (text[at] == '{' || text[at] == '[') {
    std::string closers;  // of the brackets open, the innermost last
    for (std::size_t i = at; i < text.size(); ++i) {
      const char c = text[i];
      if (c == '"') {
        i = StringEnd(text, i);
        if (i == kNoEnd) return kNoEnd;
        --i;
      } else if (c == '{' || c == '[') {
        closers.push_back(c == '{' ? '}' : ']');
      } else if (c == '}' || c == ']') {
        if (closers.back() != c) return kNoEnd;
        closers.pop_back();
        if (closers.empty()) return i + 1;
      }
    }
    return kNoEnd;
  }
  std::size_t end = at;
  while (end < text.size() && !IsJsonSpace(text[end]) && std::string_view(",:[]{}\"").find(text[end]) == kNoEnd) ++end;
  return end > at ? end : kNoEnd;
}

// A member of an object (its name as written, quotes and all) or an element
// of an array (no name), as written.
struct Part {
  std::string_view name;
  std::string_view value;
};

// The members of the object, or the elements of the array, that `text` is
// (from its opening bracket to its closing one); nullopt when it is not
// shaped as one.
std::optional<std::vector<Part>> Parts(std::string_view text) {
  const bool object = text.front() == '{';
  const char close = object ? '}' : ']';
  std::vector<Part> parts;
  std::size_t at = SkipSpace(text, 1);
  if (at < text.size() && text[at] == close) return at + 1 == text.size() ? std::optional(parts) : std::nullopt;
  for (;;) {
    Part part;
    if (object) {
      if (at >= text.size() || text[at] != '"') return std::nullopt;
      const std::size_t nameEnd = StringEnd(text, at);
      if (nameEnd == kNoEnd) return std::nullopt;
      part.name = text.substr(at, nameEnd - at);
      at = SkipSpace(text, nameEnd);
      if (at >= text.size() || text[at] != ':') return std::nullopt;
      at = SkipSpace(text, at + 1);
    }
    const std::size_t end = ValueEnd(text, at);
    if (end == kNoEnd) return std::nullopt;
    part.value = text.substr(at, end - at);
    parts.push_back(part);
    at = SkipSpace(text, end);
    if (at >= text.size()) return std::nullopt;
    if (text[at] == close) return at + 1 == text.size() ? std::optional(parts) : std::nullopt;
    if (text[at] != ',') return std::nullopt;
    at = SkipSpace(text, at + 1);
  }
}

// Whether a member's name, as written, is `name`; a name with an escape in
// it is read by Qt.
bool NameIs(std::string_view written, std::string_view name) {
  if (written.find('\\') == kNoEnd) return written.substr(1, written.size() - 2) == name;
  const QByteArray array = "[" + QByteArray(written.data(), static_cast<qsizetype>(written.size())) + "]";
  return QJsonDocument::fromJson(array).array().at(0).toString().toStdString() == name;
}

// A number as JSON writes one (RFC 8259, section 6).
bool IsJsonNumber(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t from = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > from;
  };
  if (i < text.size() && text[i] == '-') ++i;
  if (i < text.size() && text[i] == '0')
    ++i;
  else if (!digits())
    return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

// A string as JSON writes one (RFC 8259, section 7), from quote to quote;
// its UTF-8 is for Qt to check.
bool IsJsonString(std::string_view text) {
  for (std::size_t i = 1; i + 1 < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20) return false;
    if (c != '\\') continue;
    const char escape = text[++i];
    if (escape == 'u') {
      if (i + 5 >= text.size()) return false;
      for (std::size_t k = 1; k <= 4; ++k)
        if (!std::isxdigit(static_cast<unsigned char>(text[i + k]))) return false;
      i += 4;
    } else if (std::string_view("\"\\/bfnrt").find(escape) == kNoEnd) {
      return false;
    }
  }
  return true;
}

// Whether a value that is no object or array is written as JSON writes it.
// Qt also takes "1.", ".5", control characters in a string and unknown
// escapes such as \x: a text kept to be written back must not be one of those.
bool IsJsonWord(std::string_view text) {
  if (text.front() == '"') return IsJsonString(text);
  return text == "true" || text == "false" || text == "null" || IsJsonNumber(text);
}

// Why `text` is not JSON, in Qt's words where Qt sees it too (English, as
// JSON-RPC's own message before them).
QString WhyNotJson(std::string_view text) {
  QJsonParseError error{};
  QJsonDocument::fromJson("[" + QByteArray(text.data(), static_cast<qsizetype>(text.size())) + "]", &error);
  return QStringLiteral("Parse error: ") +
         (error.error != QJsonParseError::NoError ? error.errorString() : Bilingual(QStringLiteral("JSON değil / not JSON")));
}

}  // namespace

// One message as read: a request, a notification, a response, or any other
// JSON value.
struct McpServer::Message {
  QJsonValue value;         // as Qt reads it, but for a number id: a stand-in
  bool hasId = false;
  bool idFits = true;       // the id is a string, a number or null
  std::string id = "null";  // as the client wrote it, when it fits
  QString notJson;          // why the text is not JSON; empty when it is

  // Reads the one JSON value that `text` is, with nothing around it.
  static Message Read(std::string_view text);
};

McpServer::Message McpServer::Message::Read(std::string_view text) {
  Message message;
  std::string readable(text);
  if (text.front() == '{') {
    const std::optional<std::vector<Part>> members = Parts(text);
    if (!members) {
      message.notJson = WhyNotJson(text);
      return message;
    }
    std::optional<std::string_view> id;
    // Qt keeps the last of a name written twice; so does this.
    for (const Part& member : *members)
      if (NameIs(member.name, "id")) id = member.value;
    if (id) {
      message.hasId = true;
      const char first = id->front();
      if (first == '{' || first == '[' || *id == "true" || *id == "false") {
        message.idFits = false;
      } else if (!IsJsonWord(*id)) {
        message.notJson = Bilingual(QStringLiteral("Parse error: id JSON değil / the id is not JSON"));
        return message;
      } else {
        message.id = std::string(*id);
        // Qt need not read a number id, and cannot read one beyond a
        // double's range: it reads a stand-in.
        if (first != '"' && first != 'n')
          readable.replace(static_cast<std::size_t>(id->data() - text.data()), id->size(), "0");
      }
    }
  } else if (text.front() != '[' && !IsJsonWord(text)) {
    message.notJson = WhyNotJson(text);
    return message;
  }
  // Qt drops a U+FEFF written as itself inside a string (a plate pasted
  // from a file that begins with one); written as an escape it is kept, as
  // the text's own character. Outside a string either form is no JSON.
  for (std::size_t at = 0; (at = readable.find("\xEF\xBB\xBF", at)) != std::string::npos; at += 6)
    readable.replace(at, 3, "\\ufeff");
  // Qt reads only an object or an array as a whole text: the value is read
  // as the one element of an array.
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString("[" + readable + "]"), &error);
  if (error.error != QJsonParseError::NoError || document.array().size() != 1)
    message.notJson = WhyNotJson(text);
  else
    message.value = document.array().at(0);
  return message;
}

McpServer::McpServer(const PlateService& service) : service_(service) {}

std::string McpServer::Answer(const std::string& line) {
  std::string_view text = line;
  // Qt skips a byte order mark before a message; so does this.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  text.remove_prefix(SkipSpace(text, 0));
  while (!text.empty() && IsJsonSpace(text.back())) text.remove_suffix(1);
  if (ValueEnd(text, 0) != text.size())
    return RpcError("null", kParseError, WhyNotJson(text));
  if (text.front() != '[') {
    const Message message = Message::Read(text);
    if (!message.notJson.isEmpty()) return RpcError("null", kParseError, message.notJson);
    return AnswerMessage(message, false);
  }

  // A batch (JSON-RPC 2.0, section 6): every member must be JSON before any
  // is answered; the replies form one array, in the members' order.
  const std::optional<std::vector<Part>> elements = Parts(text);
  if (!elements) return RpcError("null", kParseError, WhyNotJson(text));
  std::vector<Message> messages;
  for (const Part& element : *elements) {
    messages.push_back(Message::Read(element.value));
    if (!messages.back().notJson.isEmpty()) return RpcError("null", kParseError, messages.back().notJson);
  }
  const QString revision = revision_.isEmpty() ? kProtocolVersions.first() : revision_;
  if (!HasBatches(revision))
    return RpcError("null", kInvalidRequest,
                    Bilingual(QStringLiteral("Invalid Request: %1 sürümünde toplu istek yok / "
                                             "batches are not supported in protocol revision %1"))
                        .arg(revision));
  if (messages.empty()) return RpcError("null", kInvalidRequest, Bilingual(QStringLiteral("Invalid Request: toplu istek boş / empty batch")));
  // The replies to the requests in it; a batch of notifications gets none.
  std::string replies;
  for (const Message& message : messages) {
    const std::string reply = AnswerMessage(message, true);
    if (reply.empty()) continue;
    replies.push_back(replies.empty() ? '[' : ',');
    replies.append(reply);
  }
  if (!replies.empty()) replies.push_back(']');
  return replies;
}

std::string McpServer::AnswerMessage(const Message& read, bool inBatch) {
  if (!read.value.isObject()) return RpcError("null", kInvalidRequest, QStringLiteral("Invalid Request"));
  if (!read.idFits) return RpcError("null", kInvalidRequest, QStringLiteral("Invalid Request: id"));
  const QJsonObject message = read.value.toObject();
  const std::string& id = read.id;
  const bool hasId = read.hasId;
  if (message.value(QStringLiteral("jsonrpc")) != QStringLiteral("2.0") || !message.value(QStringLiteral("method")).isString()) {
    // A response from the client (to nothing we asked) needs no answer.
    if (message.contains(QStringLiteral("result")) || message.contains(QStringLiteral("error"))) return {};
    return RpcError(id, kInvalidRequest, QStringLiteral("Invalid Request"));
  }
  const QString method = message.value(QStringLiteral("method")).toString();
  const QJsonValue paramsValue = message.value(QStringLiteral("params"));
  if (!paramsValue.isUndefined() && !paramsValue.isObject() && !paramsValue.isArray())
    return hasId ? RpcError(id, kInvalidRequest, QStringLiteral("Invalid Request: params")) : std::string();
  const QJsonObject params = paramsValue.toObject();
  if (!hasId) return {};  // a notification: nothing is answered

  if (method == QStringLiteral("initialize")) {
    if (inBatch)
      return RpcError(id, kInvalidRequest,
                      Bilingual(QStringLiteral("Invalid Request: initialize toplu isteğin içinde olamaz / "
                                               "initialize cannot be part of a batch")));
    const QString asked = params.value(QStringLiteral("protocolVersion")).toString();
    const QString version = kProtocolVersions.contains(asked) ? asked : kProtocolVersions.first();
    revision_ = version;
    return RpcResult(id, QJsonObject{
                          {QStringLiteral("protocolVersion"), version},
                          {QStringLiteral("capabilities"),
                           QJsonObject{{QStringLiteral("tools"), QJsonObject{{QStringLiteral("listChanged"), false}}}}},
                          {QStringLiteral("serverInfo"), QJsonObject{{QStringLiteral("name"), QStringLiteral("korvalin-sunucu")},
                                                                     {QStringLiteral("title"), QStringLiteral("Korvalin")},
                                                                     {QStringLiteral("version"), VersionNumber()}}},
                          {QStringLiteral("instructions"),
                           Bilingual(QStringLiteral("Türk plakalarını sorgular: İstanbul'da ilçe tescil bürosu, başka "
                                                    "illerde il. Looks up Turkish licence plates: the district office in "
                                                    "Istanbul, the province elsewhere."))},
                      });
  }
  if (method == QStringLiteral("ping")) return RpcResult(id, QJsonObject{});
  if (method == QStringLiteral("tools/list")) return RpcResult(id, QJsonObject{{QStringLiteral("tools"), Tools()}});
  if (method == QStringLiteral("tools/call")) {
    // A call that names no known tool, or whose arguments are no object, is
    // no tools/call request: a protocol error. Arguments that do not fit the
    // tool are the tool's answer, for the assistant to read and correct.
    const QJsonValue name = params.value(QStringLiteral("name"));
    if (!name.isString())
      return RpcError(id, kInvalidParams,
                      Bilingual(QStringLiteral("tools/call: \"name\" (metin) gerekli / \"name\" (string) is required")));
    const QJsonObject tool = FindTool(name.toString());
    if (tool.isEmpty())
      return RpcError(id, kInvalidParams,
                      Bilingual(QStringLiteral("Bilinmeyen araç / Unknown tool: %1. Araçlar / Tools: %2"))
                          .arg(name.toString(), ToolNames()));
    const QJsonValue arguments = params.value(QStringLiteral("arguments"));
    if (!arguments.isUndefined() && !arguments.isObject())
      return RpcError(id, kInvalidParams,
                      Bilingual(QStringLiteral("tools/call: \"arguments\" bir nesne olmalı / \"arguments\" must be an object")));
    if (QString mistake = ArgumentMistake(tool, arguments.toObject()); !mistake.isEmpty())
      return ToolReply(id, Mistake(std::move(mistake)));
    return ToolReply(id, CallTool(service_, name.toString(), arguments.toObject()));
  }
  return RpcError(id, kMethodNotFound, QStringLiteral("Method not found: ") + method);
}

McpServer::RunStatus McpServer::Run(std::istream& in, std::ostream& out) {
  RunStatus status;
  std::string line;
  bool tooLong = false;
  // Answers the line read so far; false when the answer could not be written.
  const auto answerLine = [&] {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string answer;
    if (tooLong)
      answer = RpcError("null", kParseError, Bilingual(QStringLiteral("Parse error: ileti çok uzun / message too long")));
    else if (line.find_first_not_of(" \t") != std::string::npos)
      answer = Answer(line);
    line.clear();
    tooLong = false;
    if (answer.empty()) return true;
    errno = 0;
    out << answer << '\n';
    out.flush();
    if (out) return true;
    status.ok = false;
    status.writeError = errno != 0 ? std::strerror(errno)
                                   : QCoreApplication::translate("korvalin::McpServer", "çıktı kapalı").toStdString();
    return false;
  };

  char c;
  // Read by character with a cap: a line without end must not grow without bound.
  while (in.get(c)) {
    if (c != '\n') {
      if (line.size() < kMaxLine)
        line.push_back(c);
      else
        tooLong = true;
      continue;
    }
    if (!answerLine()) return status;
  }
  // The input may end without a newline after its last message.
  if (!line.empty() || tooLong) answerLine();
  return status;
}

}  // namespace korvalin

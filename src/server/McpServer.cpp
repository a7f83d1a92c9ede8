#include "server/McpServer.h"

#include "lookup/AnswerJson.h"
#include "server/OpenApi.h"
#include "server/PlateService.h"
#include "version/Version.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>
#include <utility>

namespace korvalin {

namespace {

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

// The tools as tools/list gives them, but for two things Tools() fills in:
// the annotations, the same for every tool, and the output schema, which a
// string here names: the API document's schema of the same object, so that
// HTTP and the tools describe their answers once. Every argument is a
// string, and its first example is what a mistaken call is shown.
constexpr std::string_view kTools = R"json([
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
])json";

std::string Line(const QJsonObject& message) {
  return QJsonDocument(message).toJson(QJsonDocument::Compact).toStdString();
}

std::string RpcError(const QJsonValue& id, int code, const QString& message) {
  return Line(QJsonObject{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                          {QStringLiteral("id"), id},
                          {QStringLiteral("error"), QJsonObject{{QStringLiteral("code"), code},
                                                                {QStringLiteral("message"), message}}}});
}

std::string RpcResult(const QJsonValue& id, const QJsonObject& result) {
  return Line(QJsonObject{
      {QStringLiteral("jsonrpc"), QStringLiteral("2.0")}, {QStringLiteral("id"), id}, {QStringLiteral("result"), result}});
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
    case QJsonValue::Bool: return {QStringLiteral("doğru/yanlış"), QStringLiteral("a boolean")};
    case QJsonValue::Double: return {QStringLiteral("sayı"), QStringLiteral("a number")};
    case QJsonValue::Array: return {QStringLiteral("dizi"), QStringLiteral("an array")};
    case QJsonValue::Object: return {QStringLiteral("nesne"), QStringLiteral("an object")};
    default: return {QStringLiteral("metin"), QStringLiteral("a string")};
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
      return QStringLiteral("%1 aracının \"%2\" diye bir argümanı yok; argüman almaz, %3 ile çağırın. / "
                            "%1 has no argument \"%2\"; it takes none: call it with %3.")
          .arg(name, it.key(), call);
    const QString known = QStringLiteral("\"") + properties.keys().join(QStringLiteral("\", \"")) + QStringLiteral("\"");
    return QStringLiteral("%1 aracının \"%2\" diye bir argümanı yok; argümanları: %3, örneğin %4. / "
                          "%1 has no argument \"%2\"; its arguments: %3, e.g. %4.")
        .arg(name, it.key(), known, call);
  }
  for (const QJsonValue& required : schema.value(QStringLiteral("required")).toArray()) {
    if (arguments.contains(required.toString())) continue;
    return QStringLiteral("%1 için \"%2\" argümanı gerekli, örneğin %3. / %1 needs the argument \"%2\", e.g. %3.")
        .arg(name, required.toString(), call);
  }
  for (auto it = arguments.begin(); it != arguments.end(); ++it) {
    if (it.value().isString()) continue;
    const auto [turkish, english] = KindOf(it.value());
    return QStringLiteral("%1: \"%2\" metin olmalı, %3 verildi; örneğin %4. / "
                          "%1: \"%2\" must be a string, not %5; e.g. %4.")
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
std::string ToolReply(const QJsonValue& id, const ToolAnswer& answer) {
  if (!answer.mistake.isEmpty()) {
    const QJsonObject content{{QStringLiteral("type"), QStringLiteral("text")}, {QStringLiteral("text"), answer.mistake}};
    return RpcResult(id, QJsonObject{{QStringLiteral("content"), QJsonArray{content}}, {QStringLiteral("isError"), true}});
  }
  // The id as JSON: the one element of a one-element array.
  const QByteArray idArray = QJsonDocument(QJsonArray{id}).toJson(QJsonDocument::Compact);
  std::string line = "{\"id\":";
  line.append(idArray.constData() + 1, static_cast<std::size_t>(idArray.size() - 2));
  line.append(",\"jsonrpc\":\"2.0\",\"result\":{\"content\":[{\"text\":");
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
    return Mistake(QStringLiteral("Böyle bir büro yok / No such office: %1. ").arg(office) +
                   (closest.isEmpty() ? QString()
                                      : QStringLiteral("En yakınları / Closest: %1. ").arg(closest.join(QStringLiteral(", ")))) +
                   QStringLiteral("Bütün bürolar için / For every office: burolar"));
  }
  const QString code = arguments.value(QStringLiteral("kod")).toString();
  if (std::optional<std::string> json = PlateService::ProvinceJson(code)) return {std::move(*json), {}};
  return Mistake(
      QStringLiteral("\"%1\" bir il kodu değil: il kodları iki haneli, 01–81, örneğin {\"kod\":\"06\"}. / "
                     "\"%1\" is not a province code: codes have two digits, 01–81, e.g. {\"kod\":\"06\"}.")
          .arg(code));
}

}  // namespace

McpServer::McpServer(const PlateService& service) : service_(service) {}

std::string McpServer::Answer(const std::string& line) {
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &parseError);
  if (parseError.error != QJsonParseError::NoError)
    return RpcError(QJsonValue::Null, kParseError, QStringLiteral("Parse error: ") + parseError.errorString());
  if (!document.isObject()) return RpcError(QJsonValue::Null, kInvalidRequest, QStringLiteral("Invalid Request"));
  const QJsonObject message = document.object();
  const QJsonValue id = message.value(QStringLiteral("id"));
  const bool hasId = message.contains(QStringLiteral("id"));
  if (hasId && !id.isString() && !id.isDouble() && !id.isNull())
    return RpcError(QJsonValue::Null, kInvalidRequest, QStringLiteral("Invalid Request: id"));
  if (message.value(QStringLiteral("jsonrpc")) != QStringLiteral("2.0") || !message.value(QStringLiteral("method")).isString()) {
    // A response from the client (to nothing we asked) needs no answer.
    if (message.contains(QStringLiteral("result")) || message.contains(QStringLiteral("error"))) return {};
    return RpcError(hasId ? id : QJsonValue::Null, kInvalidRequest, QStringLiteral("Invalid Request"));
  }
  const QString method = message.value(QStringLiteral("method")).toString();
  const QJsonValue paramsValue = message.value(QStringLiteral("params"));
  if (!paramsValue.isUndefined() && !paramsValue.isObject() && !paramsValue.isArray())
    return hasId ? RpcError(id, kInvalidRequest, QStringLiteral("Invalid Request: params")) : std::string();
  const QJsonObject params = paramsValue.toObject();
  if (!hasId) return {};  // a notification: nothing is answered

  if (method == QStringLiteral("initialize")) {
    const QString asked = params.value(QStringLiteral("protocolVersion")).toString();
    const QString version = kProtocolVersions.contains(asked) ? asked : kProtocolVersions.first();
    return RpcResult(id, QJsonObject{
                          {QStringLiteral("protocolVersion"), version},
                          {QStringLiteral("capabilities"),
                           QJsonObject{{QStringLiteral("tools"), QJsonObject{{QStringLiteral("listChanged"), false}}}}},
                          {QStringLiteral("serverInfo"), QJsonObject{{QStringLiteral("name"), QStringLiteral("korvalin-sunucu")},
                                                                     {QStringLiteral("title"), QStringLiteral("Korvalin")},
                                                                     {QStringLiteral("version"), VersionNumber()}}},
                          {QStringLiteral("instructions"),
                           QStringLiteral("Türk plakalarını sorgular: İstanbul'da ilçe tescil bürosu, başka illerde il. "
                                          "Looks up Turkish licence plates: the district office in Istanbul, the "
                                          "province elsewhere.")},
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
                      QStringLiteral("tools/call: \"name\" (metin) gerekli / \"name\" (string) is required"));
    const QJsonObject tool = FindTool(name.toString());
    if (tool.isEmpty())
      return RpcError(id, kInvalidParams,
                      QStringLiteral("Bilinmeyen araç / Unknown tool: %1. Araçlar / Tools: %2").arg(name.toString(), ToolNames()));
    const QJsonValue arguments = params.value(QStringLiteral("arguments"));
    if (!arguments.isUndefined() && !arguments.isObject())
      return RpcError(id, kInvalidParams,
                      QStringLiteral("tools/call: \"arguments\" bir nesne olmalı / \"arguments\" must be an object"));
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
      answer = RpcError(QJsonValue::Null, kParseError, QStringLiteral("Parse error: message too long"));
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
    status.writeError = errno != 0 ? std::strerror(errno) : "çıktı kapalı";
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

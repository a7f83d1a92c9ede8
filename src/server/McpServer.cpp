#include "server/McpServer.h"

#include "server/PlateService.h"
#include "version/Version.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <istream>
#include <ostream>

namespace korvalin {

namespace {

// JSON-RPC 2.0 error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;

// A line longer than this is answered as a parse error without being kept.
constexpr std::size_t kMaxLine = 1024 * 1024;

// Protocol revisions this server speaks; the newest is offered to a client
// that asks for one it does not know.
const QStringList kProtocolVersions{QStringLiteral("2025-06-18"), QStringLiteral("2025-03-26"),
                                     QStringLiteral("2024-11-05")};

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

QJsonObject StringSchema(const QString& property, const QString& description) {
  return QJsonObject{
      {QStringLiteral("type"), QStringLiteral("object")},
      {QStringLiteral("properties"),
       QJsonObject{{property, QJsonObject{{QStringLiteral("type"), QStringLiteral("string")},
                                          {QStringLiteral("description"), description}}}}},
      {QStringLiteral("required"), QJsonArray{property}},
      {QStringLiteral("additionalProperties"), false},
  };
}

QJsonObject Tool(const QString& name, const QString& title, const QString& description, const QJsonObject& schema) {
  return QJsonObject{{QStringLiteral("name"), name},
                     {QStringLiteral("title"), title},
                     {QStringLiteral("description"), description},
                     {QStringLiteral("inputSchema"), schema}};
}

QJsonArray Tools() {
  return QJsonArray{
      Tool(QStringLiteral("plaka_sorgula"), QStringLiteral("Plaka sorgula / Look up a plate"),
           QStringLiteral("Bir Türk plakasını hangi İstanbul ilçe tescil bürosunun verdiğini söyler; başka "
                          "illerin plakaları için ili söyler. "
                          "Tells which Istanbul district registration office issued a Turkish licence plate; "
                          "for plates of other provinces, tells the province."),
           StringSchema(QStringLiteral("plaka"), QStringLiteral("Plaka, örneğin \"34 GMA 12\" / The plate, e.g. \"34 GMA 12\""))),
      Tool(QStringLiteral("buro_serileri"), QStringLiteral("Büronun serileri / An office's series"),
           QStringLiteral("Bir ilçe tescil bürosunun verdiği harf serilerini ve rakam sayılarını listeler. "
                          "Lists the letter series and digit counts that a district registration office issued."),
           StringSchema(QStringLiteral("buro"), QStringLiteral("Büronun adı, örneğin \"kadıköy\" / The office's name, e.g. \"kadıköy\""))),
      Tool(QStringLiteral("il_adi"), QStringLiteral("İl adı / Province name"),
           QStringLiteral("Plaka il kodunun (01–81) hangi ile ait olduğunu söyler. "
                          "Tells which province a plate's province code (01–81) belongs to."),
           StringSchema(QStringLiteral("kod"), QStringLiteral("İki haneli il kodu, örneğin \"06\" / The two-digit province code, e.g. \"06\""))),
  };
}

QJsonObject TextResult(const std::string& json, bool isError = false) {
  QJsonObject result{{QStringLiteral("content"),
                      QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                             {QStringLiteral("text"), QString::fromStdString(json)}}}},
                     {QStringLiteral("isError"), isError}};
  const QJsonDocument structured = QJsonDocument::fromJson(QByteArray::fromStdString(json));
  if (!isError && structured.isObject()) result.insert(QStringLiteral("structuredContent"), structured.object());
  return result;
}

// A tool that ran but could not answer: the reason, for the assistant to read.
QJsonObject ErrorResult(const QString& message) {
  return QJsonObject{{QStringLiteral("content"),
                      QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                             {QStringLiteral("text"), message}}}},
                     {QStringLiteral("isError"), true}};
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
  if (!hasId) {  // a notification: nothing is answered
    if (method == QStringLiteral("notifications/initialized")) initialized_ = true;
    return {};
  }

  if (method == QStringLiteral("initialize")) {
    const QString asked = params.value(QStringLiteral("protocolVersion")).toString();
    const QString version = kProtocolVersions.contains(asked) ? asked : kProtocolVersions.first();
    return RpcResult(id, QJsonObject{
                          {QStringLiteral("protocolVersion"), version},
                          {QStringLiteral("capabilities"),
                           QJsonObject{{QStringLiteral("tools"), QJsonObject{{QStringLiteral("listChanged"), false}}}}},
                          {QStringLiteral("serverInfo"), QJsonObject{{QStringLiteral("name"), QStringLiteral("korvalin-sunucu")},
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
    const QString name = params.value(QStringLiteral("name")).toString();
    const QJsonValue arguments = params.value(QStringLiteral("arguments"));
    if (!arguments.isUndefined() && !arguments.isObject())
      return RpcError(id, kInvalidParams, QStringLiteral("arguments must be an object"));
    const QJsonObject args = arguments.toObject();
    const auto argument = [&](const QString& key, QString& value) {
      const QJsonValue v = args.value(key);
      if (!v.isString()) return false;
      value = v.toString();
      return true;
    };
    QString value;
    if (name == QStringLiteral("plaka_sorgula")) {
      if (!argument(QStringLiteral("plaka"), value))
        return RpcError(id, kInvalidParams, QStringLiteral("plaka_sorgula: \"plaka\" (metin) gerekli / \"plaka\" (string) is required"));
      return RpcResult(id, TextResult(service_.AnswerJson(value.toStdString()), false));
    }
    if (name == QStringLiteral("buro_serileri")) {
      if (!argument(QStringLiteral("buro"), value))
        return RpcError(id, kInvalidParams, QStringLiteral("buro_serileri: \"buro\" (metin) gerekli / \"buro\" (string) is required"));
      if (const std::optional<std::string> office = service_.OfficeJson(value))
        return RpcResult(id, TextResult(*office, false));
      const QString closest = service_.ClosestOffices(value).join(QStringLiteral(", "));
      return RpcResult(id, ErrorResult(QStringLiteral("Böyle bir büro yok / No such office: %1. En yakınları / Closest: %2")
                                           .arg(value, closest)));
    }
    if (name == QStringLiteral("il_adi")) {
      if (!argument(QStringLiteral("kod"), value))
        return RpcError(id, kInvalidParams, QStringLiteral("il_adi: \"kod\" (metin) gerekli / \"kod\" (string) is required"));
      if (const std::optional<std::string> province = PlateService::ProvinceJson(value))
        return RpcResult(id, TextResult(*province, false));
      return RpcResult(id, ErrorResult(QStringLiteral("%1 bir il kodu değil: il kodları 01–81 / not a province code: "
                                                      "codes are 01–81").arg(value)));
    }
    return RpcError(id, kInvalidParams, QStringLiteral("Bilinmeyen araç / Unknown tool: ") + name);
  }
  return RpcError(id, kMethodNotFound, QStringLiteral("Method not found: ") + method);
}

void McpServer::Run(std::istream& in, std::ostream& out) {
  std::string line;
  std::string answer;
  char c;
  bool tooLong = false;
  // Read by character with a cap: a line without end must not grow without bound.
  while (in.get(c)) {
    if (c != '\n') {
      if (line.size() < kMaxLine)
        line.push_back(c);
      else
        tooLong = true;
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (tooLong)
      answer = RpcError(QJsonValue::Null, kParseError, QStringLiteral("Parse error: message too long"));
    else if (line.find_first_not_of(" \t") == std::string::npos)
      answer.clear();
    else
      answer = Answer(line);
    if (!answer.empty()) {
      out << answer << '\n';
      out.flush();
    }
    line.clear();
    tooLong = false;
  }
}

}  // namespace korvalin

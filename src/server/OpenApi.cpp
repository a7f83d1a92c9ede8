/*
 * Builds the OpenAPI description of the HTTP interface as JSON text, once for each language, by
 * joining two embedded hand-written JSON files with what the route table says. The hand-written
 * values first get the version filled in and are then cut down to one language, so the later steps
 * see plain texts. For each route that names an operation, the main operation is completed first,
 * because OPTIONS, and HEAD where the route is a GET, take their ids, summaries and tags from it.
 * The finished texts are kept for the life of the program, and callers get views into them.
 */
#include "server/OpenApi.h"

#include "server/Api.h"
#include "i18n/Translations.h"
#include "server/EmbeddedFiles.h"
#include "version/Version.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <utility>

namespace korvalin {

namespace {

// The statuses any request may get, whatever its address and method, from
// the engine (HttpExchange) before or beside its route, each with its
// response in document.json.
constexpr std::array<std::pair<int, const char*>, 8> kAnyRequest{{{400, "BadRequest"},
                                                                  {408, "Timeout"},
                                                                  {413, "TooLarge"},
                                                                  {414, "UriTooLong"},
                                                                  {431, "HeadersTooLarge"},
                                                                  {501, "NotImplemented"},
                                                                  {503, "Busy"},
                                                                  {505, "VersionNotSupported"}}};

// Text that does not parse gives a null document, so the one isObject test catches both broken
// JSON and JSON of another kind, such as an array. qFatal ends the program, so callers can rely on
// having an object.
QJsonObject ReadJson(std::string_view name) {
  const std::string text = EmbeddedFile(name);
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
  if (!document.isObject())
    qFatal("korvalin-sunucu: %.*s is not a JSON object: %s at byte %d", static_cast<int>(name.size()), name.data(),
           error.errorString().toUtf8().constData(), error.offset);
  return document.object();
}

// What marks a text's English beside it in the hand-written parts.
const QString kEnglishSuffix = QStringLiteral("@en");

// "{{surum}}" anywhere in the hand-written parts is the program's version.
QJsonValue WithVersion(const QJsonValue& value) {
  // The whole string has to equal the placeholder: "{{surum}}" is replaced, while "v{{surum}}"
  // would pass through unchanged.
  if (value.isString() && value.toString() == u"{{surum}}") return VersionNumber();
  if (value.isArray()) {
    QJsonArray array;
    for (const QJsonValue& item : value.toArray()) array.append(WithVersion(item));
    return array;
  }
  if (value.isObject()) {
    // This is a copy, as Qt's JSON values are, so assigning through the iterator leaves the
    // caller's value alone. Only values are assigned, never keys, so the iterator stays valid
    // throughout the walk.
    QJsonObject object = value.toObject();
    for (auto item = object.begin(); item != object.end(); ++item) *item = WithVersion(*item);
    return object;
  }
  return value;
}

// The texts of the hand-written parts in `language`. Each title, summary
// and description there is written as the Turkish document gives it, and
// beside it, under the same name with "@en", its English: the English
// document takes that, the Turkish one the text itself, and neither keeps the
// "@en" members.
QJsonValue InLanguage(const QJsonValue& value, Language language) {
  // For example, {"title": "A", "title@en": "B"} becomes {"title": "B"} in English and {"title":
  // "A"} in Turkish. Arrays and nested objects are walked the same way; other values come back as
  // they are.
  if (value.isArray()) {
    QJsonArray array;
    for (const QJsonValue& item : value.toArray()) array.append(InLanguage(item, language));
    return array;
  }
  if (!value.isObject()) return value;
  const QJsonObject object = value.toObject();
  QJsonObject chosen;
  for (auto item = object.begin(); item != object.end(); ++item) {
    // Dropped in both languages: the English text is fetched from its partner's key below. An
    // "@en" member with no partner therefore appears in neither document.
    if (item.key().endsWith(kEnglishSuffix)) continue;
    // A key that is absent gives an undefined value, which is not a string, so a text without its
    // English keeps the Turkish one in the English document too.
    const QJsonValue english = object.value(item.key() + kEnglishSuffix);
    chosen.insert(item.key(), language == Language::English && english.isString() ? english : InLanguage(*item, language));
  }
  return chosen;
}

QJsonObject Ref(const char* kind, const char* name) {
  // Ref("responses", "Busy") gives {"$ref": "#/components/responses/Busy"}. Nothing here checks
  // that the component exists, so the name must match one in document.json.
  return {{QStringLiteral("$ref"), QStringLiteral("#/components/%1/%2").arg(QLatin1String(kind), QLatin1String(name))}};
}

// The size is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A header whose value, when it is sent, is always `value`.
QJsonObject FixedHeader(const QString& description, std::string_view value) {
  return {{QStringLiteral("description"), description},
          {QStringLiteral("schema"), QJsonObject{{QStringLiteral("type"), QStringLiteral("string")},
                                                 {QStringLiteral("const"), Text(value)}}}};
}

// Adds what every answer of the route may be besides its own: the
// statuses of any request, 304 where the answer can be asked again with its
// validator, 415 where there is a body.
void AddCommonResponses(QJsonObject& responses, bool conditional, bool hasBody) {
  // These two replace an entry the operation already has under the same status, whereas the loop
  // below adds a shared response only where the status is still free. A hand-written 400 thus
  // keeps its own description.
  if (conditional) responses.insert(QStringLiteral("304"), Ref("responses", "NotModified"));
  if (hasBody) responses.insert(QStringLiteral("415"), Ref("responses", "UnsupportedMediaType"));
  for (const auto& [status, name] : kAnyRequest)
    if (!responses.contains(QString::number(status))) responses.insert(QString::number(status), Ref("responses", name));
}

// The route's own operation: its hand-written part with the validator, the
// headers and the statuses the route table implies.
QJsonObject MainOperation(const Api::Route& route, QJsonObject operation) {
  const bool get = route.method == http::verb::get;
  // A table route with another method still gets the ETag and Cache-Control headers below, but
  // neither the If-None-Match parameter nor the 304.
  const bool conditional = route.fromTable && get;  // RFC 9110 §13.1.2: If-None-Match on GET and HEAD only
  operation.insert(QStringLiteral("operationId"), Text(route.operation));
  if (conditional) {
    // A missing "parameters" reads as an empty array, so the append works either way. The array is
    // a copy and has to be inserted back to take effect.
    QJsonArray parameters = operation.value(QStringLiteral("parameters")).toArray();
    parameters.append(Ref("parameters", "IfNoneMatch"));
    operation.insert(QStringLiteral("parameters"), parameters);
  }
  // The nested objects are copied out from the outside in, and must be put back from the inside
  // out: headers into the answer, the answer into the responses, those into the operation. Leaving
  // out one insert would silently lose the change.
  QJsonObject responses = operation.value(QStringLiteral("responses")).toObject();
  QJsonObject answer = responses.value(QStringLiteral("200")).toObject();
  QJsonObject headers = answer.value(QStringLiteral("headers")).toObject();
  if (route.fromTable) {
    headers.insert(QStringLiteral("ETag"), Ref("headers", "ETag"));
    headers.insert(QStringLiteral("Cache-Control"), Ref("headers", "CacheControl"));
  }
  headers.insert(QStringLiteral("Content-Encoding"), Ref("headers", "ContentEncoding"));
  answer.insert(QStringLiteral("headers"), headers);
  responses.insert(QStringLiteral("200"), answer);
  AddCommonResponses(responses, conditional, operation.contains(QStringLiteral("requestBody")));
  operation.insert(QStringLiteral("responses"), responses);
  return operation;
}

// A text of the parts made here, in `language`. The Turkish document's are
// written in both languages, as its hand-written parts are.
QString Text(Language language, const char* text) {
  // The context string has to be the same as in the QT_TRANSLATE_NOOP calls below. That macro only
  // marks a literal for the translation tools and leaves it untranslated; the lookup happens here.
  return TextIn(language, "korvalin::OpenApi", text);
}

// HEAD: GET's parameters and headers, no body (RFC 9110 §9.3.2).
QJsonObject HeadOperation(const QJsonObject& get, const QJsonObject& components, Language language) {
  // Expects GET's operation as MainOperation finished it, so the If-None-Match parameter, the 304
  // and the shared error statuses carry over.
  QJsonObject head;
  head.insert(QStringLiteral("operationId"), get.value(QStringLiteral("operationId")).toString() + QStringLiteral("Basliklari"));
  head.insert(QStringLiteral("summary"), get.value(QStringLiteral("summary")).toString() +
                                             Text(language, QT_TRANSLATE_NOOP("korvalin::OpenApi", " — başlıklar / headers")));
  head.insert(QStringLiteral("description"),
              Text(language, QT_TRANSLATE_NOOP("korvalin::OpenApi",
                                               "GET'in başlıkları, gövdesiz. GET's headers, without its body.")));
  // If GET has no tags, the value is undefined, and QJsonObject leaves out a key inserted with
  // such a value.
  head.insert(QStringLiteral("tags"), get.value(QStringLiteral("tags")));
  if (get.contains(QStringLiteral("parameters"))) head.insert(QStringLiteral("parameters"), get.value(QStringLiteral("parameters")));
  QJsonObject responses;
  const QJsonObject shared = components.value(QStringLiteral("responses")).toObject();
  const QJsonObject getResponses = get.value(QStringLiteral("responses")).toObject();
  for (auto item = getResponses.begin(); item != getResponses.end(); ++item) {
    QJsonObject response = item->toObject();
    // A reference cannot have its body removed without changing the shared component, so it is
    // replaced by a copy first. "#/components/responses/BadRequest" is cut at its last slash to
    // "BadRequest" and looked up in the components; then "content" is taken out of the copy.
    // References inside the response, such as those to headers, stay as they are.
    const QString ref = response.value(QStringLiteral("$ref")).toString();
    if (!ref.isEmpty()) response = shared.value(ref.section(u'/', -1)).toObject();
    response.remove(QStringLiteral("content"));
    responses.insert(item.key(), response);
  }
  head.insert(QStringLiteral("responses"), responses);
  return head;
}

// OPTIONS: the methods, and the answer to a browser's preflight when an
// origin is allowed (Api::AnswerOptions).
QJsonObject OptionsOperation(const Api::Route& route, const QJsonObject& main, Language language) {
  const bool get = route.method == http::verb::get;
  QJsonObject headers;
  QJsonObject allow = FixedHeader(
      Text(language, QT_TRANSLATE_NOOP("korvalin::OpenApi", "Bu adresin aldığı yöntemler / The methods this address takes")),
      Api::AllowedMethods(route));
  // Only Allow is marked as required. The other headers depend on --izinli-koken, which the
  // preflight text added to their descriptions says.
  allow.insert(QStringLiteral("required"), true);
  headers.insert(QStringLiteral("Allow"), allow);
  const QString preflight = Text(language, QT_TRANSLATE_NOOP("korvalin::OpenApi", " (--izinli-koken ile / with --izinli-koken)"));
  headers.insert(QStringLiteral("Access-Control-Allow-Methods"),
                 FixedHeader(Text(language, QT_TRANSLATE_NOOP("korvalin::OpenApi", "Başka kökenden çağrılabilen yöntemler / "
                                                                                   "The methods another origin may call")) +
                                 preflight,
                             get ? "GET, HEAD" : http::to_string(route.method)));
  headers.insert(QStringLiteral("Access-Control-Allow-Headers"),
                 FixedHeader(Text(language, QT_TRANSLATE_NOOP("korvalin::OpenApi", "Çağrının taşıyabileceği başlıklar / "
                                                                                   "The headers the call may carry")) +
                                 preflight,
                             Api::kAllowedRequestHeaders));
  headers.insert(QStringLiteral("Access-Control-Max-Age"),
                 FixedHeader(Text(language, QT_TRANSLATE_NOOP("korvalin::OpenApi",
                                                              "Ön isteğin cevabı kaç saniye saklanır / How many seconds the "
                                                              "preflight's answer is kept")) +
                                 preflight,
                             "600"));
  QJsonObject responses{
      {QStringLiteral("204"),
       QJsonObject{{QStringLiteral("description"),
                    Text(language, QT_TRANSLATE_NOOP("korvalin::OpenApi", "Yöntemler; gövde yok / The methods; no body"))},
                   {QStringLiteral("headers"), headers}}}};
  // Neither 304 nor 415 applies, since this operation declares no validator and no request body.
  AddCommonResponses(responses, false, false);
  // The id is built from the one MainOperation set, with a suffix of its own, because OpenAPI
  // wants operation ids to be unique across the document.
  return {{QStringLiteral("operationId"), main.value(QStringLiteral("operationId")).toString() + QStringLiteral("Yontemleri")},
          {QStringLiteral("summary"), main.value(QStringLiteral("summary")).toString() +
                                          Text(language, QT_TRANSLATE_NOOP("korvalin::OpenApi", " — yöntemler / methods"))},
          {QStringLiteral("description"),
           Text(language, QT_TRANSLATE_NOOP("korvalin::OpenApi",
                                            "Allow ile adresin aldığı yöntemler; --izinli-koken ile tarayıcının ön isteğinin "
                                            "(CORS) cevabı. The methods the address takes, in Allow; with --izinli-koken, the "
                                            "answer to a browser's preflight (CORS)."))},
          {QStringLiteral("tags"), main.value(QStringLiteral("tags"))},
          {QStringLiteral("responses"), responses}};
}

std::string MakeDocument(Language language) {
  QJsonObject document = InLanguage(WithVersion(ReadJson("openapi/document.json")), language).toObject();
  const QJsonObject parts = InLanguage(WithVersion(ReadJson("openapi/operations.json")), language).toObject();
  // Taken after the language was chosen, so the responses that HeadOperation copies out of it are
  // already in the right language.
  const QJsonObject components = document.value(QStringLiteral("components")).toObject();
  QJsonObject paths;
  for (const Api::Route& route : Api::Routes()) {
    if (route.operation.empty()) continue;  // the page
    // The hand-written parts are keyed by the route's operation name. A new route with an
    // operation therefore needs an entry in operations.json, or building the document ends the
    // program.
    const QJsonValue part = parts.value(Text(route.operation));
    if (!part.isObject())
      qFatal("korvalin-sunucu: openapi/operations.json has no part for %.*s", static_cast<int>(route.operation.size()),
             route.operation.data());
    const QJsonObject main = MainOperation(route, part.toObject());
    // OpenAPI names methods in lower case, so "GET" becomes the key "get".
    QJsonObject item{{QString::fromLatin1(http::to_string(route.method)).toLower(), main},
                     {QStringLiteral("options"), OptionsOperation(route, main, language)}};
    if (route.method == http::verb::get) item.insert(QStringLiteral("head"), HeadOperation(main, components, language));
    // The item goes in whole under its path, so a second route with the same path would replace
    // the first one's item. This relies on the table having one documented route for each path.
    paths.insert(Text(route.path), item);
  }
  document.insert(QStringLiteral("paths"), paths);
  return QJsonDocument(document).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

std::string_view OpenApiDocument(Language language) {
  // The first call builds both documents, whichever language it asks for, so a missing part shows
  // up then. C++ initialises local statics once even when threads arrive together.
  static const std::string turkish = MakeDocument(Language::Turkish);
  static const std::string english = MakeDocument(Language::English);
  // Both branches are const strings of the same type, so the choice refers to the static itself
  // and makes no temporary; the returned view stays valid until the program exits.
  return language == Language::English ? english : turkish;
}

}  // namespace korvalin

// The API in the request's language: its error messages and its document, in
// Turkish as they always were and in English where the request asks, with
// the same codes, structure and examples under both.
#include "TestApi.h"
#include "server/EmbeddedFiles.h"
#include "server/OpenApi.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korvalin::test {
namespace {

QJsonObject JsonObject(std::string_view text) {
  return QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size()))).object();
}

// Small enough to reach each limit with a short request.
ServerLimits SmallLimits() {
  ServerLimits limits;
  limits.maxTargetBytes = 100;
  limits.maxBodyBytes = 50;
  limits.maxBatchLines = 2;
  return limits;
}

// The one answer to `request` on a connection of its own.
RawReply Ask(const std::string& request) {
  const ServerLimits limits = SmallLimits();
  const TestApi api(limits);
  HttpExchange exchange(api.api(), limits);
  exchange.Received(request);
  exchange.Ended();
  const std::vector<RawReply> replies = SplitAnswers(TakeAll(exchange));
  EXPECT_EQ(replies.size(), 1u) << request.substr(0, 60);
  return replies.empty() ? RawReply{} : replies.front();
}

// Every error the API and the engine give once a request's fields are read:
// the code is the same in both languages, the Turkish message is the one
// the API always gave, the English one is its translation, and the answer
// names its language and varies by it.
TEST(ErrorLanguageTest, MessagesInTheRequestsLanguageCodesTheSame) {
  struct Case {
    std::string head;  // the request line and any fields of its own
    std::string rest;  // more fields, and the body
    int status;
    const char* code;
    const char* turkish;
    const char* english;
  };
  const std::string plain = "Content-Type: text/plain\r\n";
  const Case cases[] = {
      {"GET /yok HTTP/1.1\r\nHost: x\r\n", "\r\n", 404, "not-found", "Bu adreste bir şey yok: /yok",
       "Nothing at this address: /yok"},
      {"DELETE /saglik HTTP/1.1\r\nHost: x\r\n", "\r\n", 405, "method-not-allowed",
       "Bu adres yalnız GET, HEAD, OPTIONS kabul eder.", "This address takes only GET, HEAD, OPTIONS."},
      {"POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n", "Content-Length: 2\r\n\r\n[]",
       415, "unsupported-media-type", "Plakalar düz metin olarak gönderilir (text/plain), satır başına bir plaka.",
       "Plates are sent as plain text (text/plain), one plate a line."},
      {"GET /saglik HTTP/1.1\r\nHost: x\r\n", "Content-Length: 2\r\n\r\nab", 400, "unexpected-body",
       "GET isteği gövde taşımaz.", "A GET request carries no body."},
      {"GET /api/v1/plaka HTTP/1.1\r\nHost: x\r\n", "\r\n", 400, "missing-query",
       "q parametresi gerekli, örneğin /api/v1/plaka?q=34%20ABC%2012",
       "The q parameter is required, e.g. /api/v1/plaka?q=34%20ABC%2012"},
      {"GET /api/v1/buro HTTP/1.1\r\nHost: x\r\n", "\r\n", 400, "missing-name",
       "ad parametresi gerekli, örneğin /api/v1/buro?ad=kadıköy",
       "The ad parameter is required, e.g. /api/v1/buro?ad=kadıköy"},
      {"GET /api/v1/buro?ad=%FF HTTP/1.1\r\nHost: x\r\n", "\r\n", 400, "invalid-utf8",
       "ad geçerli bir metin değil: UTF-8 olmayan bayt var.", "ad is not valid text: it holds bytes that are not UTF-8."},
      {"GET /api/v1/buro?ad=kadikoyy HTTP/1.1\r\nHost: x\r\n", "\r\n", 404, "unknown-office",
       "Böyle bir büro yok: kadikoyy. En yakınları: KADIKÖY, BAKIRKÖY, BEŞİKTAŞ.",
       "No such office: kadikoyy. The closest: KADIKÖY, BAKIRKÖY, BEŞİKTAŞ."},
      {"POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\n" + plain, "Content-Length: 6\r\n\r\na\nb\nc\n", 413,
       "too-many-lines", "Bir istekte en çok 2 plaka sorulabilir.", "At most 2 plates can be asked in one request."},
      {"POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\n" + plain, "Content-Length: 51\r\n\r\n" + std::string(51, 'a'), 413,
       "body-too-large", "İstek gövdesi çok büyük: en çok 50 bayt.", "The request's body is too large: 50 bytes at most."},
      {"POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\n" + plain, "Content-Length: 10\r\n\r\nab", 400,
       "incomplete-request", "İstek yarıda kesildi: bağlantı istek bitmeden kapandı.",
       "The request was cut short: the connection closed before it ended."},
      {"GET /" + std::string(100, 'a') + " HTTP/1.1\r\nHost: x\r\n", "\r\n", 414, "uri-too-long",
       "Adres çok uzun: en çok 100 bayt.", "The target is too long: 100 bytes at most."},
      {"GET /saglik HTTP/1.1\r\n", "\r\n", 400, "bad-host", "HTTP/1.1 isteği Host alanı taşımalı.",
       "An HTTP/1.1 request must carry a Host field."},
      {"GET /saglik HTTP/1.1\r\nHost: a b\r\n", "\r\n", 400, "bad-host",
       "Host alanı bir kez ve geçerli bir ad ya da adresle gelmeli.",
       "The Host field must come once, with a valid name or address."},
      {"POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip, chunked\r\n", "\r\n", 501,
       "unsupported-transfer-coding", "Bu sunucu chunked dışında bir aktarım kodlamasını çözmez.",
       "This server decodes no transfer coding but chunked."},
      {"BREW /saglik HTTP/1.1\r\nHost: x\r\n", "\r\n", 501, "unknown-method", "Bu sunucu BREW yöntemini bilmez.",
       "This server does not know the method BREW."},
      {"GET * HTTP/1.1\r\nHost: x\r\n", "\r\n", 400, "bad-target", "İstenen adres bir yol değil: *",
       "The target asked for is not a path: *"},
  };
  // The header that asks, and whether it asks for English.
  const std::pair<std::string, bool> askers[] = {
      {"", false},
      {"Accept-Language: tr-TR,tr;q=0.9\r\n", false},
      {"Accept-Language: de-DE, fr\r\n", false},
      {"Accept-Language: en-GB,en;q=0.9,tr;q=0.5\r\n", true},
      {"Accept-Language: de, en;q=0.3\r\n", true},
  };
  for (const Case& c : cases) {
    for (const auto& [asking, english] : askers) {
      SCOPED_TRACE(c.code + (" " + asking));
      const RawReply reply = Ask(c.head + asking + c.rest);
      EXPECT_EQ(reply.status, c.status);
      const QJsonObject body = JsonObject(reply.body);
      EXPECT_EQ(body.value(u"error").toString().toStdString(), c.code);
      EXPECT_EQ(body.value(u"message").toString().toStdString(), english ? c.english : c.turkish);
      EXPECT_EQ(Header(reply, "Content-Language"), english ? "en" : "tr");
      EXPECT_NE(Header(reply, "Vary").find("Accept-Language"), std::string::npos);
    }
  }
}

// dil= in the address wins over Accept-Language, both ways; a dil the
// program does not speak leaves the choice to the header.
TEST(ErrorLanguageTest, TheAddressesDilWinsOverTheHeader) {
  struct Case {
    const char* query;
    const char* header;
    const char* language;
  };
  const Case cases[] = {
      {"?dil=en", "", "en"},
      {"?dil=EN", "Accept-Language: tr\r\n", "en"},
      {"?dil=tr", "Accept-Language: en\r\n", "tr"},
      {"?dil=de", "Accept-Language: en\r\n", "en"},
      {"?dil=de", "", "tr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query + std::string(" ") + c.header);
    const RawReply reply = Ask(std::string("GET /api/v1/buro") + c.query + " HTTP/1.1\r\nHost: x\r\n" + c.header + "\r\n");
    EXPECT_EQ(JsonObject(reply.body).value(u"error").toString(), u"missing-name");
    EXPECT_EQ(Header(reply, "Content-Language"), c.language);
  }
}

// Refused before the request's fields are read, an answer cannot know its
// asker's language: it is Turkish whatever the request goes on to ask, and
// names no language.
TEST(ErrorLanguageTest, RefusalsBeforeTheFieldsAreReadAreTurkish) {
  struct Case {
    std::string request;
    const char* code;
    const char* message;
  };
  const Case cases[] = {
      {"GET /saglik HTTP/2.0\r\nAccept-Language: en\r\n\r\n", "http-version-not-supported",
       "Bu sunucu HTTP/1.1 konuşur: HTTP/2.0 desteklenmiyor."},
      {"GET /saglik HTTP/1.1\r\nAccept-Language: en\r\nHost: x\r\n  y\r\n\r\n", "obsolete-line-folding",
       "Çok satıra bölünmüş Host alanı kabul edilmez."},
      {"GET /" + std::string(17000, 'a') + " HTTP/1.1\r\nAccept-Language: en\r\n\r\n", "uri-too-long",
       "Adres çok uzun: en çok 100 bayt."},
      {"GET /saglik HTTP/1.1\r\nAccept-Language: en\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n", "ambiguous-framing",
       "Gövdenin uzunluğu belirsiz: Content-Length ya bozuk, ya birden çok, ya da Transfer-Encoding ile birlikte."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const RawReply reply = Ask(c.request);
    const QJsonObject body = JsonObject(reply.body);
    EXPECT_EQ(body.value(u"error").toString().toStdString(), c.code);
    EXPECT_EQ(body.value(u"message").toString().toStdString(), c.message);
    EXPECT_EQ(Header(reply, "Content-Language"), "");
  }
}

// Whether `key` of an object names one of its texts for people.
bool IsText(const QString& key) {
  return key == u"title" || key == u"summary" || key == u"description";
}

// Members whose values are data the document shows (an example's value, a
// schema's examples and constants), not texts of its own: the same in every
// language. Named examples are objects with a summary of their own.
bool IsData(const QString& key, const QJsonValue& value) {
  return key == u"value" || (key == u"examples" && value.isArray()) || key == u"example" || key == u"const" ||
         key == u"default" || key == u"enum";
}

// Walks the Turkish and the English document together: the same members and
// items everywhere, the same values but for the texts, and a text of its own
// in English for each (only names read the same).
void ExpectSameButTexts(const QJsonValue& turkish, const QJsonValue& english, const QString& where, bool data,
                        int& texts) {
  ASSERT_EQ(turkish.type(), english.type()) << where.toStdString();
  if (turkish.isArray()) {
    const QJsonArray a = turkish.toArray();
    const QJsonArray b = english.toArray();
    ASSERT_EQ(a.size(), b.size()) << where.toStdString();
    for (qsizetype i = 0; i < a.size(); ++i) ExpectSameButTexts(a[i], b[i], where + u'/' + QString::number(i), data, texts);
    return;
  }
  if (!turkish.isObject()) {
    EXPECT_EQ(turkish, english) << where.toStdString();
    return;
  }
  const QJsonObject a = turkish.toObject();
  const QJsonObject b = english.toObject();
  ASSERT_EQ(a.keys(), b.keys()) << where.toStdString();
  for (auto item = a.begin(); item != a.end(); ++item) {
    const QString path = where + u'/' + item.key();
    if (!data && IsText(item.key()) && item->isString()) {
      ++texts;
      const QString name = item->toString();
      if (name != u"Korvalin" && name != u"OpenAPI 3.1") {
        EXPECT_NE(name, b.value(item.key()).toString()) << path.toStdString();
      }
      EXPECT_FALSE(b.value(item.key()).toString().isEmpty()) << path.toStdString();
      continue;
    }
    ExpectSameButTexts(*item, b.value(item.key()), path, data || IsData(item.key(), *item), texts);
  }
}

TEST(ApiDocumentTest, EnglishHasTheSameDocumentWithItsOwnTexts) {
  const QJsonObject turkish = JsonObject(OpenApiDocument(Language::Turkish));
  const QJsonObject english = JsonObject(OpenApiDocument(Language::English));
  int texts = 0;
  ExpectSameButTexts(turkish, english, QString(), false, texts);
  EXPECT_GT(texts, 100);
  EXPECT_EQ(OpenApiDocument(), OpenApiDocument(Language::Turkish));
  EXPECT_EQ(OpenApiDocument(Language::Turkish).find("@en"), std::string_view::npos);
  EXPECT_EQ(OpenApiDocument(Language::English).find("@en"), std::string_view::npos);
}

// Served by the request's language, each with a validator of its own, and
// asked again with it, answered 304 in that language only.
TEST(ApiDocumentTest, ServedInTheRequestsLanguage) {
  const RawReply turkish = Ask("GET /api/v1/openapi.json HTTP/1.1\r\nHost: x\r\n\r\n");
  const RawReply english = Ask("GET /api/v1/openapi.json HTTP/1.1\r\nHost: x\r\nAccept-Language: en-US\r\n\r\n");
  const RawReply dil = Ask("GET /api/v1/openapi.json?dil=en HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(turkish.body, OpenApiDocument(Language::Turkish));
  EXPECT_EQ(english.body, OpenApiDocument(Language::English));
  EXPECT_EQ(dil.body, english.body);
  EXPECT_EQ(Header(turkish, "Content-Language"), "tr");
  EXPECT_EQ(Header(english, "Content-Language"), "en");
  const std::string etag = Header(english, "ETag");
  EXPECT_NE(etag, Header(turkish, "ETag"));
  EXPECT_EQ(Ask("GET /api/v1/openapi.json HTTP/1.1\r\nHost: x\r\nAccept-Language: en\r\nIf-None-Match: " + etag +
                "\r\n\r\n")
                .status,
            304);
  EXPECT_EQ(Ask("GET /api/v1/openapi.json HTTP/1.1\r\nHost: x\r\nIf-None-Match: " + etag + "\r\n\r\n").status, 200);
}

// The hand-written parts give every text its English beside it, and no
// English without the text it translates (nor inside an example's data).
void ExpectEnglishBeside(const QJsonValue& value, const QString& where, bool data, QStringList& problems) {
  if (value.isArray()) {
    const QJsonArray array = value.toArray();
    for (qsizetype i = 0; i < array.size(); ++i)
      ExpectEnglishBeside(array[i], where + u'/' + QString::number(i), data, problems);
    return;
  }
  if (!value.isObject()) return;
  const QJsonObject object = value.toObject();
  for (auto item = object.begin(); item != object.end(); ++item) {
    const QString path = where + u'/' + item.key();
    if (item.key().endsWith(u"@en")) {
      const QString text = item.key().chopped(3);
      if (data || !IsText(text) || !object.value(text).isString()) problems.append(path + QStringLiteral(": no text to translate"));
      continue;
    }
    if (!data && IsText(item.key()) && item->isString() &&
        object.value(item.key() + QStringLiteral("@en")).toString().isEmpty())
      problems.append(path + QStringLiteral(": no English"));
    ExpectEnglishBeside(*item, path, data || IsData(item.key(), *item), problems);
  }
}

TEST(ApiDocumentTest, EveryHandWrittenTextHasItsEnglishAndNoEnglishIsLeftOver) {
  for (const char* part : {"openapi/document.json", "openapi/operations.json"}) {
    SCOPED_TRACE(part);
    QStringList problems;
    ExpectEnglishBeside(JsonObject(EmbeddedFile(part)), QString(), false, problems);
    EXPECT_EQ(problems, QStringList());
  }
  // The check itself finds both faults.
  QStringList problems;
  ExpectEnglishBeside(JsonObject(R"({"a": {"description": "Bir"}, "b": {"summary@en": "Two"},
                                    "examples": {"x": {"value": {"title": "T", "title@en": "T"}}}})"),
                      QString(), false, problems);
  EXPECT_EQ(problems, (QStringList{QStringLiteral("/a/description: no English"),
                                   QStringLiteral("/b/summary@en: no text to translate"),
                                   QStringLiteral("/examples/x/value/title@en: no text to translate")}));
}

}  // namespace
}  // namespace korvalin::test

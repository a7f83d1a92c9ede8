// How the page reads its box (the same rule as the page's script), and the
// page's file filled in, in Turkish as before and in English.
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "server/EmbeddedFiles.h"
#include "server/PlateService.h"
#include "server/WebPage.h"
#include "version/Version.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cstring>
#include <vector>

namespace korvalin::test {
namespace {

TEST(PlateToLookUpTest, AnIstanbulPlateMayLeaveOutItsProvinceCode) {
  struct Case {
    const char* box;
    const char* asked;
  };
  for (const Case& c : {
           Case{"GMA 12", "34 GMA 12"},
           Case{"gma12", "34 gma12"},
           Case{"   GMA 12", "34 GMA 12"},     // blanks before the letters go
           Case{"Ğ 123", "34 Ğ 123"},         // a Turkish letter, two bytes
           Case{"\xF0\x9D\x90\x80" "1", "34 \xF0\x9D\x90\x80" "1"},  // a letter outside the basic plane
           Case{"34 GMA 12", "34 GMA 12"},   // a code is never doubled
           Case{" 34GMA12", " 34GMA12"},
           Case{"06 ABC 12", "06 ABC 12"},   // another province stays another
           Case{"", ""},
           Case{"   ", "   "},
           Case{"<b>", "<b>"},               // not a letter: asked as it is
           Case{"\xF0\x9F\x98\x80" "1", "\xF0\x9F\x98\x80" "1"},  // nor is an emoji
           Case{"\t GMA", "\t GMA"},         // only U+0020 is a blank, as in the lookup
       }) {
    EXPECT_EQ(PlateToLookUp(c.box), c.asked) << c.box;
  }
}

// The answer the page shows for `plate`, from the embedded table.
PlateAnswer Answered(const char* plate) {
  static EmbeddedTable tables(LoadDatabaseResource());
  static const PlateService service(*tables.Table().value(), QLocale(QLocale::Turkish, QLocale::Turkey));
  return service.Answer(QString::fromUtf8(plate));
}

// What the script reads from an attribute of the answer: the value, its
// entities undone.
std::string Attribute(const std::string& html, const std::string& name) {
  const std::string key = name + "=\"";
  const std::size_t begin = html.find(key);
  if (begin == std::string::npos) return "(no " + name + ")";
  std::string value = html.substr(begin + key.size(), html.find('"', begin + key.size()) - begin - key.size());
  for (const auto& [entity, text] :
       {std::pair{"&quot;", "\""}, {"&#39;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}})
    for (std::size_t at; (at = value.find(entity)) != std::string::npos;) value.replace(at, std::strlen(entity), text);
  return value;
}

// Every slot of web/index.html is filled, each with its value escaped, and
// the rest is the file as written.
TEST(RenderPageTest, EverySlotIsFilledAndEscaped) {
  PageModel page;
  page.plate = "<b>\"&'";
  const std::string html = RenderPage(page);
  EXPECT_EQ(html.find("{{"), std::string::npos);
  EXPECT_NE(html.find("id=\"sorulan\">&lt;b&gt;&quot;&amp;&#39;</p>"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
  // The other language's address asks for the same plate, encoded for the
  // address and then escaped for the attribute.
  EXPECT_NE(html.find("href=\"/?dil=en&amp;plaka=%3Cb%3E%22%26%27\""), std::string::npos);

  const std::string file = EmbeddedFile("web/index.html");
  const std::size_t firstSlot = file.find("{{");
  ASSERT_NE(firstSlot, std::string::npos);
  EXPECT_EQ(html.substr(0, firstSlot), file.substr(0, firstSlot));
  const std::string afterLastSlot = file.substr(file.rfind("}}") + 2);
  EXPECT_EQ(html.substr(html.size() - afterLastSlot.size()), afterLastSlot);

  // The notes for the script: an attribute that reads back as JSON, in the
  // page's language.
  for (const auto& [language, note] : {std::pair{Language::Turkish, "Bu seri 04.04.2012 tarihli tabloda"},
                                       {Language::English, "This series is not in the table dated 04.04.2012"}}) {
    page.language = language;
    const std::string notes = Attribute(RenderPage(page), "data-notlar");
    const QJsonObject parsed = QJsonDocument::fromJson(QByteArray::fromStdString(notes)).object();
    EXPECT_TRUE(parsed.value(u"not-allocated").toString().startsWith(QString::fromUtf8(note))) << notes;
    EXPECT_FALSE(parsed.contains(u"found"));
  }
}

// The Turkish page as it was before it had a second language, for a series
// never allocated (every part of the answer filled in). Since then it has
// gained the link to the English page, last, and two texts for its script.
constexpr char kTurkishBefore[] = R"html(<!DOCTYPE html>
<html lang="tr">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="Korvalin, yazdığınız İstanbul plakasını hangi tescil bürosunun verdiğini gösterir.">
<title>Korvalin – plakayı hangi büro verdi?</title>
<link rel="stylesheet" href="/stil.css">
<link rel="icon" href="/favicon.ico">
<script src="/sorgu.js" defer></script>
</head>
<body>
<main class="pencere">
<h1>Korvalin</h1>
<p class="aciklama" id="aciklama">Yazdığınız İstanbul plakasını hangi tescil bürosunun verdiğini gösterir.</p>
<form id="sorgu" action="/" method="get" class="sorgu">
<label for="plaka">Plaka (Örnek: 34KVR44 )</label>
<div class="satir">
<input id="plaka" name="plaka" type="text" placeholder="34" aria-describedby="aciklama" autocomplete="off" autocapitalize="characters" spellcheck="false">
<button type="submit">BUL</button>
</div>
</form>
<section id="cevap" class="cevap" aria-live="polite" aria-atomic="true" aria-label="Cevap" data-notlar="{&quot;invalid-text&quot;:&quot;Geçerli bir metin değil (UTF-8 olmayan bayt).&quot;,&quot;no-office-for-digit-count&quot;:&quot;Bu rakam sayısı için tescil bürosu yok.&quot;,&quot;not-a-plate&quot;:&quot;Geçerli bir plaka değil.&quot;,&quot;not-allocated&quot;:&quot;Bu seri 04.04.2012 tarihli tabloda bu rakam sayısıyla yok.&quot;,&quot;other-province&quot;:&quot;İlçe yalnız İstanbul plakaları için bilinir.&quot;,&quot;table-unavailable&quot;:&quot;Plaka verisi okunamadı.&quot;}">
<p class="sorulan" id="sorulan">34 TZG 12</p>
<p class="baslik" id="baslik"></p>
<p class="ilce" id="ilce">Verilmedi</p>
<p class="not" id="not">Bu seri 04.04.2012 tarihli tabloda bu rakam sayısıyla yok.</p>
</section>
<p class="tarih">Tablo tarihi: 04.04.2012</p>
<p class="surum">Versiyon 4.00 · <a href="/api/v1/openapi.json">API</a></p>
</main>
</body>
</html>
)html";

TEST(RenderPageTest, TurkishIsAsItWas) {
  PageModel page;
  page.plate = "34 tzg 12";
  page.answer = Answered("34 tzg 12");
  std::string html = RenderPage(page);
  for (const std::string gained :
       {"<p class=\"diller\"><a id=\"diger-dil\" href=\"/?dil=en&amp;plaka=34%20tzg%2012\" lang=\"en\" "
        "hreflang=\"en\">English</a></p>\n",
        " data-verilmedi=\"Verilmedi\" data-sorulamadi=\"Sorulamadı: \""}) {
    const std::size_t at = html.find(gained);
    ASSERT_NE(at, std::string::npos) << gained;
    html.erase(at, gained.size());
  }
  std::string before = kTurkishBefore;
  before.replace(before.find("Versiyon 4.00"), 13, VersionText().toStdString());  // this build's version
  EXPECT_EQ(html, before);

  // Named in the address, Turkish is the same page with the language kept
  // in the form and in the link to the API document.
  page.languageNamed = true;
  const std::string named = RenderPage(page);
  EXPECT_NE(named.find("<form id=\"sorgu\" action=\"/\" method=\"get\" class=\"sorgu\">\n"
                       "<input type=\"hidden\" name=\"dil\" value=\"tr\">\n<label for=\"plaka\">"),
            std::string::npos);
  EXPECT_NE(named.find("<a href=\"/api/v1/openapi.json?dil=tr\">API</a>"), std::string::npos);
}

// Every text of the English page is English; names stay as they are.
TEST(RenderPageTest, EnglishPage) {
  struct Case {
    const char* plate;
    PageError error;
    std::vector<std::string> shown;
  };
  const std::vector<std::string> everyPage{
      "<html lang=\"en\">",
      "<meta name=\"description\" content=\"Korvalin shows which registration office issued the Istanbul plate you "
      "type.\">",
      "<title>Korvalin – which office issued the plate?</title>",
      ">Shows which registration office issued the Istanbul plate you type.</p>",
      "<label for=\"plaka\">Plate (example: 34KVR44)</label>",
      "<button type=\"submit\">Find</button>",  // the window's word
      "aria-label=\"Answer\"",
      "data-verilmedi=\"Not issued\" data-sorulamadi=\"Lookup failed: \"",
      "<p class=\"tarih\">Table date: 04.04.2012</p>",
      "<p class=\"surum\">Version " + ShownVersionNumber().toStdString() + " · <a",
      "<input type=\"hidden\" name=\"dil\" value=\"en\">\n<label",
      "<a href=\"/api/v1/openapi.json?dil=en\">API</a>",
  };
  for (const Case& c : {
           Case{"34 tzg 12", PageError::None,
                {"id=\"ilce\">Not issued<",
                 "id=\"not\">This series is not in the table dated 04.04.2012 with this many digits.<",
                 "<a id=\"diger-dil\" href=\"/?dil=tr&amp;plaka=34%20tzg%2012\" lang=\"tr\" "
                 "hreflang=\"tr\">Türkçe</a>"}},
           Case{"34 gma 12", PageError::None, {"id=\"baslik\">İSTANBUL<", "id=\"ilce\">KAĞITHANE<", "id=\"not\"><"}},
           Case{"06 abc 123", PageError::None,
                {"id=\"baslik\">ANKARA<", "The district is known only for Istanbul plates."}},
           Case{"", PageError::PlateNotUtf8,
                {"id=\"not\">The plate is not valid text (a byte that is not UTF-8).<", "href=\"/?dil=tr\""}},
       }) {
    SCOPED_TRACE(c.plate);
    PageModel page;
    page.language = Language::English;
    page.languageNamed = true;
    page.plate = c.plate;
    page.error = c.error;
    if (c.error == PageError::None) page.answer = Answered(c.plate);
    const std::string html = RenderPage(page);
    for (const std::vector<std::string>* texts : {&everyPage, &c.shown})
      for (const std::string& text : *texts) EXPECT_NE(html.find(text), std::string::npos) << text;
    // No Turkish word is left: "Türkçe" names the other language, and
    // the offices and provinces are names.
    std::string rest = html;
    for (const char* name : {"Türkçe", "İSTANBUL", "KAĞITHANE"})
      if (const std::size_t at = rest.find(name); at != std::string::npos) rest.erase(at, std::strlen(name));
    for (const char* letter : {"ç", "ğ", "ı", "ö", "ş", "ü", "İ", "Ç", "Ğ", "Ö", "Ş", "Ü"})
      EXPECT_EQ(rest.find(letter), std::string::npos) << letter;
  }
}

}  // namespace
}  // namespace korvalin::test

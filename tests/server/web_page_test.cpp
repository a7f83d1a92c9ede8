// How the page reads its box (the same rule as the page's script), and the
// page's file filled in.
#include "server/EmbeddedFiles.h"
#include "server/WebPage.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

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

// Every slot of web/index.html is filled, each with its value escaped, and
// the rest is the file as written.
TEST(RenderPageTest, EverySlotIsFilledAndEscaped) {
  PageModel page;
  page.plate = "<b>\"&'";
  page.error = "<script>x</script>";
  const std::string html = RenderPage(page);
  EXPECT_EQ(html.find("{{"), std::string::npos);
  EXPECT_NE(html.find("id=\"sorulan\">&lt;b&gt;&quot;&amp;&#39;</p>"), std::string::npos);
  EXPECT_NE(html.find("id=\"not\">&lt;script&gt;x&lt;/script&gt;</p>"), std::string::npos);
  EXPECT_EQ(html.find("<script>x"), std::string::npos);

  const std::string file = EmbeddedFile("web/index.html");
  const std::size_t firstSlot = file.find("{{");
  ASSERT_NE(firstSlot, std::string::npos);
  EXPECT_EQ(html.substr(0, firstSlot), file.substr(0, firstSlot));
  const std::string afterLastSlot = file.substr(file.rfind("}}") + 2);
  EXPECT_EQ(html.substr(html.size() - afterLastSlot.size()), afterLastSlot);

  // The notes for the script: an attribute that reads back as JSON.
  const std::string key = "data-notlar=\"";
  const std::size_t begin = html.find(key) + key.size();
  std::string notes = html.substr(begin, html.find('"', begin) - begin);
  for (std::size_t at; (at = notes.find("&quot;")) != std::string::npos;) notes.replace(at, 6, "\"");
  const QJsonObject parsed = QJsonDocument::fromJson(QByteArray::fromStdString(notes)).object();
  EXPECT_FALSE(parsed.value(u"not-allocated").toString().isEmpty()) << notes;
  EXPECT_FALSE(parsed.contains(u"found"));
}

}  // namespace
}  // namespace korvalin::test

// From the user's settings to the language the program speaks.
#include "i18n/Language.h"
#include "platform/UiLanguages.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace korvalin {
namespace {

using Environment = std::map<std::string, std::string>;

// Hands MessageLanguages a lookup over the map instead of the process's environment, so a case
// depends neither on the machine nor on the case before it. A name the map lacks gives a null
// pointer, while a name set to "" gives a pointer to an empty text. The row with an empty LC_ALL
// relies on that difference.
QStringList MessageLanguagesIn(const Environment& environment) {
  return MessageLanguages([&environment](const char* name) -> const char* {
    const auto found = environment.find(name);
    // The pointer leads into the map's own string, so it holds only while the environment lives
    // unchanged.
    return found == environment.end() ? nullptr : found->second.c_str();
  });
}

// Unix: the environment as gettext reads it, then the first language the
// program has; Turkish for everything else.
TEST(UnixLanguage, TheMessageLocaleAndLanguageDecide) {
  const struct {
    Environment environment;
    // The list expected from the first step, in order of preference. Character set and modifier
    // are cut off and the underscore becomes a hyphen: en_IE.UTF-8@euro gives en-IE. Empty entries
    // drop out, so de:fr::en gives de, fr, en, and the choice then passes over de and fr to reach
    // English.
    QStringList languages;
    Language language;
  } cases[] = {
      {{}, {}, Language::Turkish},
      {{{"LANG", "en_US.UTF-8"}}, {QStringLiteral("en-US")}, Language::English},
      {{{"LANG", "tr_TR.UTF-8"}}, {QStringLiteral("tr-TR")}, Language::Turkish},
      {{{"LANG", "de_DE.UTF-8"}}, {QStringLiteral("de-DE")}, Language::Turkish},
      {{{"LANG", "C.UTF-8"}}, {}, Language::Turkish},
      // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
      {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "tr_TR.UTF-8"}, {"LANG", "tr_TR.UTF-8"}},
       {QStringLiteral("en-GB")},
       Language::English},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "en_IE.UTF-8@euro"}, {"LANG", "tr_TR.UTF-8"}},
       {QStringLiteral("en-IE")},
       Language::English},
      {{{"LC_MESSAGES", "tr_TR.UTF-8"}, {"LANG", "en_US.UTF-8"}}, {QStringLiteral("tr-TR")}, Language::Turkish},
      // The character type is not the message language.
      {{{"LC_CTYPE", "en_US.UTF-8"}, {"LANG", "tr_TR.UTF-8"}}, {QStringLiteral("tr-TR")}, Language::Turkish},
      // LANGUAGE's list comes first, the first language we have wins...
      {{{"LANGUAGE", "en_GB:tr"}, {"LANG", "tr_TR.UTF-8"}},
       {QStringLiteral("en-GB"), QStringLiteral("tr")},
       Language::English},
      {{{"LANGUAGE", "de:fr::en"}, {"LANG", "tr_TR.UTF-8"}},
       {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("en")},
       Language::English},
      {{{"LANGUAGE", "de:tr:en"}, {"LANG", "en_US.UTF-8"}},
       {QStringLiteral("de"), QStringLiteral("tr"), QStringLiteral("en")},
       Language::Turkish},
      {{{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}}, {QStringLiteral("de")}, Language::Turkish},
      // ...but not in the C locale, where gettext ignores it.
      {{{"LANGUAGE", "en"}, {"LANG", "C"}}, {}, Language::Turkish},
      {{{"LANGUAGE", "en"}, {"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, {}, Language::Turkish},
      {{{"LANGUAGE", "en"}}, {}, Language::Turkish},
      {{{"LANGUAGE", ":"}, {"LANG", "en_US.UTF-8"}}, {QStringLiteral("en-US")}, Language::English},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& [name, value] : c.environment) shown += name + "=" + value + " ";
    // The choice below is made from the list just computed, not from the expected one, so a wrong
    // list can fail both checks of its row.
    const QStringList languages = MessageLanguagesIn(c.environment);
    EXPECT_EQ(languages, c.languages) << shown << "gives " << languages.join(u' ').toStdString();
    EXPECT_EQ(ChooseLanguage(languages), c.language) << shown;
  }
}

// Windows gives its display languages as tags; so may anyone.
TEST(ChooseLanguage, TheFirstLanguageTheProgramHas) {
  // The row with tr-TR before en-US shows that Turkish is matched in its own right: were it only
  // the fallback, the search would go on to en-US and give English. A text that is no language tag
  // is passed over without an error.
  const struct {
    QStringList preferred;
    Language language;
  } cases[] = {
      {{QStringLiteral("en-US")}, Language::English},
      {{QStringLiteral("en")}, Language::English},
      {{QStringLiteral("tr-TR"), QStringLiteral("en-US")}, Language::Turkish},
      {{QStringLiteral("de-DE"), QStringLiteral("en-GB")}, Language::English},
      {{QStringLiteral("az-Latn-AZ")}, Language::Turkish},
      {{QStringLiteral("de-DE")}, Language::Turkish},
      {{QStringLiteral("qq-ZZ"), QStringLiteral("not a tag")}, Language::Turkish},
      {{}, Language::Turkish},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ChooseLanguage(c.preferred), c.language) << c.preferred.join(u' ').toStdString();
}

// A web client's Accept-Language: by weight, then by the order given.
TEST(ChooseLanguage, ByAcceptLanguage) {
  const struct {
    // A higher weight beats an earlier place: "tr;q=0.4, en;q=0.5" gives English, and only equal
    // weights fall back on the order. A weight of 0 rules a language out. The star names no
    // language, so in "*;q=1, en;q=0.1" English still wins with its low weight. Names and the q
    // itself may be in either case, and empty entries are skipped.
    const char* header;
    Language language;
  } cases[] = {
      {"", Language::Turkish},
      {"en-US,en;q=0.9", Language::English},
      {"tr-TR,tr;q=0.9,en-US;q=0.8,en;q=0.7", Language::Turkish},
      {"de-DE, en;q=0.5, tr;q=0.4", Language::English},
      {"tr;q=0.4, en;q=0.5", Language::English},
      {"en;q=0.5, tr;q=0.5", Language::English},
      {"en;q=0, de", Language::Turkish},
      {"EN-gb ; Q=1.0", Language::English},
      {"*", Language::Turkish},
      {"*;q=1, en;q=0.1", Language::English},
      {"fr", Language::Turkish},
      {"en;q=2, tr;q=0.1", Language::Turkish},
      {"en;q=x", Language::Turkish},
      {"en;level=1;q=0.3", Language::English},
      {",,;q=,en", Language::English},
  };
  for (const auto& c : cases) EXPECT_EQ(ChooseLanguageForAcceptLanguage(c.header), c.language) << c.header;
}

// Unlike the choices above, a lookup by code has no fallback: it takes the bare code in either
// case, and a region, an empty text or a language the program lacks gives nullopt, so the caller
// can tell a miss from Turkish.
TEST(ChooseLanguage, ByCode) {
  EXPECT_EQ(LanguageNamed("en"), Language::English);
  EXPECT_EQ(LanguageNamed("TR"), Language::Turkish);
  EXPECT_EQ(LanguageNamed("en-US"), std::nullopt);
  EXPECT_EQ(LanguageNamed(""), std::nullopt);
  EXPECT_EQ(LanguageNamed("de"), std::nullopt);
}

}  // namespace
}  // namespace korvalin

// The catalogues put into effect: the program's own, built in, and Qt's.
#include "i18n/Translations.h"
#include "platform/SystemErrorText.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

QString Translate(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

TEST(Translations, EnglishFromTheBuiltInCatalogueWhileInEffect) {
  {
    const Translations english(Language::English);
    EXPECT_TRUE(english.HasProgramCatalogue());
    EXPECT_EQ(Translate("korvalin::frmPlaka", "BUL"), QStringLiteral("Find"));
    EXPECT_EQ(Translate("korvalin::frmPlaka", "Verilmedi"), QStringLiteral("Not issued"));
    EXPECT_EQ(Translate("korvalin::frmAbout", "Korvalin Hakkında"), QStringLiteral("About Korvalin"));
  }
  EXPECT_EQ(Translate("korvalin::frmPlaka", "BUL"), QStringLiteral("BUL"));
}

// The reasons the system gives, which end the programs' messages, follow.
TEST(Translations, TheSystemsReasonsFollow) {
  EXPECT_EQ(SystemErrorText(EISDIR), QStringLiteral(u"bu bir dizin, dosya değil"));
  const Translations english(Language::English);
  EXPECT_EQ(SystemErrorText(EISDIR), QStringLiteral("this is a directory, not a file"));
  EXPECT_EQ(SystemErrorText(99999), QStringLiteral("system error code 99999"));
}

// Turkish is what the sources say: no catalogue of the program's is taken.
TEST(Translations, TurkishIsTheTextsAsWritten) {
  const Translations turkish(Language::Turkish);
  EXPECT_FALSE(turkish.HasProgramCatalogue());
  EXPECT_EQ(Translate("korvalin::frmPlaka", "BUL"), QStringLiteral("BUL"));
  EXPECT_EQ(Translate("korvalin::frmPlaka", "Hazırlayan"), QStringLiteral(u"Hazırlayan"));
}

// A text in a language of the caller's choice, whatever is in effect.
TEST(Translations, TextInALanguageWhateverIsInEffect) {
  const Translations english(Language::English);
  EXPECT_EQ(TextIn(Language::Turkish, "korvalin::frmPlaka", "BUL"), QStringLiteral("BUL"));
  EXPECT_EQ(TextIn(Language::English, "korvalin::frmPlaka", "BUL"), QStringLiteral("Find"));
  EXPECT_EQ(TextIn(Language::English, "korvalin::frmPlaka", "Hiç yazılmamış söz"), QStringLiteral(u"Hiç yazılmamış söz"));
}

// Qt's own texts (a text box's context menu, a message box's buttons) follow
// the language: from Debian's qt6-translations-l10n on Linux, from inside
// the program on Windows.
TEST(Translations, QtsOwnTextsFollow) {
  ASSERT_TRUE(QFileInfo::exists(Translations::QtCatalogueFolder() + QStringLiteral("/qtbase_tr.qm")))
      << Translations::QtCatalogueFolder().toStdString();
  {
    const Translations turkish(Language::Turkish);
    EXPECT_TRUE(turkish.HasQtCatalogue());
    EXPECT_EQ(Translate("QLineEdit", "&Copy"), QStringLiteral("&Kopyala"));
    EXPECT_EQ(Translate("QPlatformTheme", "OK"), QStringLiteral("Tamam"));
  }
  const Translations english(Language::English);
  EXPECT_TRUE(english.HasQtCatalogue());
  EXPECT_EQ(Translate("QLineEdit", "&Copy"), QStringLiteral("&Copy"));
}

}  // namespace
}  // namespace korvalin

// Unix's message languages read as Qt reads them.
#include "platform/UiLanguages.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

// Qt adds variants of each tag ("en-Latn-GB", "en"): the languages in their
// order are what must agree.
QList<QLocale::Language> LanguagesIn(const QStringList& tags) {
  QList<QLocale::Language> languages;
  for (const QString& tag : tags) {
    const QLocale::Language language = QLocale(tag).language();
    if (!languages.contains(language)) languages.append(language);
  }
  return languages;
}

// Qt reads the environment when the system locale is first asked for, which
// in this process (one a test) is here.
TEST(UnixLanguage, AgreesWithQtsUiLanguages) {
  qunsetenv("LC_ALL");
  qunsetenv("LC_MESSAGES");
  qputenv("LANG", "tr_TR.UTF-8");
  qputenv("LANGUAGE", "en_GB:tr");
  const QStringList ours = PreferredUiLanguages();
  ASSERT_EQ(ours, (QStringList{QStringLiteral("en-GB"), QStringLiteral("tr")}));
  EXPECT_EQ(LanguagesIn(ours), LanguagesIn(QLocale::system().uiLanguages()))
      << QLocale::system().uiLanguages().join(u' ').toStdString();
}

}  // namespace
}  // namespace korvalin

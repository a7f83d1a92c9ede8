#include "i18n/Language.h"

#include <QLocale>

namespace korvalin {

Language ChooseLanguage(const QStringList& preferred) {
  for (const QString& tag : preferred) {
    // An unreadable tag gives the C locale, whose language is neither.
    switch (QLocale(tag).language()) {
      case QLocale::Turkish:
        return Language::Turkish;
      case QLocale::English:
        return Language::English;
      default:
        break;
    }
  }
  return Language::Turkish;
}

QString LanguageCode(Language language) {
  return language == Language::English ? QStringLiteral("en") : QStringLiteral("tr");
}

}  // namespace korvalin

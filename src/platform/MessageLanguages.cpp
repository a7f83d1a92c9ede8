#include "platform/UiLanguages.h"

#include <QString>

namespace korvalin {

namespace {

// "en_US.UTF-8@euro" -> "en-US"
QString LanguageTag(const QString& localeName) {
  QString tag = localeName.section(u'.', 0, 0).section(u'@', 0, 0);
  tag.replace(u'_', u'-');
  return tag;
}

}  // namespace

QStringList MessageLanguages(const std::function<const char*(const char* name)>& variable) {
  QString messageLocale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (!value || !*value) continue;
    messageLocale = LanguageTag(QString::fromLatin1(value));
    break;
  }
  if (messageLocale.isEmpty() || messageLocale == u"C" || messageLocale == u"POSIX") return {};

  QStringList languages;
  const char* list = variable("LANGUAGE");
  for (const QString& entry : QString::fromLatin1(list ? list : "").split(u':', Qt::SkipEmptyParts)) {
    const QString tag = LanguageTag(entry);
    if (!tag.isEmpty()) languages.append(tag);
  }
  if (languages.isEmpty()) languages.append(messageLocale);
  return languages;
}

}  // namespace korvalin

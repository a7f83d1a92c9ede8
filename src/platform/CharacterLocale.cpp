/*
 * Picks the character-type locale from the environment, keeping only the language and territory
 * part of the value.
 */
#include "platform/CharacterLocale.h"

#include <QString>

namespace korvalin {

QLocale CharacterLocale(const std::function<const char*(const char* name)>& variable, const QLocale& unset) {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = variable(name);
    if (!value || !*value) continue;
    // "tr_TR.UTF-8@euro" -> "tr_TR"
    const QString locale = QString::fromLatin1(value).section(u'.', 0, 0).section(u'@', 0, 0);
    // "C.UTF-8" has been cut to "C" by now, so it lands here too.
    if (locale == u"C" || locale == u"POSIX") return QLocale::c();
    return QLocale(locale);
  }
  return unset;
}

}  // namespace korvalin

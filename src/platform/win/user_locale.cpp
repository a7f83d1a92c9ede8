/*
 * Turns the user's default Windows locale name into a QLocale, or takes QLocale::system() when
 * that call fails.
 */
#include "platform/UserLocale.h"

#include <windows.h>

namespace korvalin {

QLocale UserLocale() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0) return QLocale::system();
  return QLocale(QString::fromWCharArray(name));  // "tr-TR"
}

}  // namespace korvalin

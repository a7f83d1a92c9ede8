#include "platform/UserLocale.h"

#include "platform/CharacterLocale.h"

#include <windows.h>

#include <cstdlib>

namespace korvalin {

namespace {

QLocale UserDefaultLocale() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0) return QLocale::system();
  return QLocale(QString::fromWCharArray(name));  // "tr-TR"
}

}  // namespace

// The character-type variables where someone set them (they are rare on
// Windows), else the user's default locale.
QLocale UserLocale() {
  return CharacterLocale([](const char* name) { return std::getenv(name); }, UserDefaultLocale());
}

}  // namespace korvalin

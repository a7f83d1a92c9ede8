#include "platform/UiLanguages.h"

#include <windows.h>

#include <vector>

namespace korvalin {

namespace {

// The display languages the user has chosen in Windows' settings, in their
// order: a list of names ("en-US", "tr-TR"), each ending in a zero, the list
// in a second one.
QStringList UserPreferredUiLanguages() {
  ULONG count = 0;
  ULONG length = 0;
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length) || length == 0) return {};
  std::vector<wchar_t> names(length);
  if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length)) return {};
  QStringList languages;
  for (const wchar_t* name = names.data(); name < names.data() + names.size() && *name; name += wcslen(name) + 1)
    languages.append(QString::fromWCharArray(name));
  return languages;
}

// The user's one display language, where the list is not to be had.
QStringList UserDefaultUiLanguage() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  const LCID locale = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  if (LCIDToLocaleName(locale, name, LOCALE_NAME_MAX_LENGTH, 0) == 0) return {};
  return {QString::fromWCharArray(name)};
}

}  // namespace

QStringList PreferredUiLanguages() {
  const QStringList languages = UserPreferredUiLanguages();
  return languages.isEmpty() ? UserDefaultUiLanguage() : languages;
}

}  // namespace korvalin

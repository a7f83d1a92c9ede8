#pragma once

#include <QStringList>

#include <functional>

namespace korvalin {

// The languages the user wants to read the program's texts in, the most
// wanted first, as language tags ("en-GB", "tr", "tr-TR"). Empty when the
// user has asked for none (the C locale).
// Unix: the message languages as gettext and Qt read them (MessageLanguages
// below). Windows: the user's display languages, as set in Windows.
QStringList PreferredUiLanguages();

// Unix's order, read from `variable` (the environment): the message locale
// is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
// Unset, "C" or "POSIX" (with any codeset, "C.UTF-8"): no language, and
// LANGUAGE is ignored, as gettext ignores it. Otherwise LANGUAGE's
// colon-separated list where it is set ("en_GB:tr" gives "en-GB", "tr"), else
// the message locale alone ("en_US.UTF-8@euro" gives "en-US"). This is the
// list QLocale::uiLanguages() starts with, but for the C locale, where Qt
// still reads LANGUAGE.
QStringList MessageLanguages(const std::function<const char*(const char* name)>& variable);

}  // namespace korvalin

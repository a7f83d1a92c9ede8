#pragma once

#include <QLocale>

namespace korvalin {

// The user's locale, which decides how text is upper-cased ("i" to "İ" under
// Turkish). On Windows the user default locale, on Unix the system locale.
QLocale UserLocale();

}  // namespace korvalin

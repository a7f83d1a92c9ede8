#pragma once

#include <QLocale>

namespace korvalin {

// The locale whose case rules upper-case a plate's text (but its I, which is
// the plate's under every locale), the same for the window and the command
// line: the character-type setting,
// the first of LC_ALL, LC_CTYPE and LANG that is set and not empty (the
// message language, LC_MESSAGES, never decides). None set: the C locale on
// Unix, the user's default locale on Windows.
QLocale UserLocale();

}  // namespace korvalin

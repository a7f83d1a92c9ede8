#pragma once

#include <QLocale>

#include <functional>

namespace korvalin {

// The locale whose case rules upper-case the plates' letters (but the I, the
// plate's under every locale): the character-type setting, that is the first
// of LC_ALL, LC_CTYPE and LANG that is set and not empty ("tr_TR.UTF-8" is
// Turkish). None set, "C" or
// "POSIX": the C locale. `variable` reads the environment. `unset` answers
// when none of the three is set: the C locale on Unix, where that is what the
// system says; the user's own locale on Windows, where they are rarely set.
QLocale CharacterLocale(const std::function<const char*(const char* name)>& variable,
                        const QLocale& unset = QLocale::c());

}  // namespace korvalin

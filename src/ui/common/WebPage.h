#pragma once

#include "platform/ShellOpen.h"

namespace korvalin {

// Asks the shell to "open" a web address for `owner`, with no parameters,
// `directory` as working directory and the given show command. Not waited
// for; the shell's answer is not read.
void OpenWebPage(ShellOpen& shell, QObject* owner, const QString& address, const QString& directory,
                 ShowCommand show);

}  // namespace korvalin

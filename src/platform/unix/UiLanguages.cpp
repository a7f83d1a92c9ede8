#include "platform/UiLanguages.h"

#include <cstdlib>

namespace korvalin {

// The environment, as every Unix program reads its message language.
QStringList PreferredUiLanguages() {
  return MessageLanguages([](const char* name) { return std::getenv(name); });
}

}  // namespace korvalin

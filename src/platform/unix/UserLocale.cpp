#include "platform/UserLocale.h"

#include "platform/CharacterLocale.h"

#include <cstdlib>

namespace korvalin {

// The character-type setting, as every Unix program reads it; none set is
// the C locale.
QLocale UserLocale() {
  return CharacterLocale([](const char* name) { return std::getenv(name); });
}

}  // namespace korvalin

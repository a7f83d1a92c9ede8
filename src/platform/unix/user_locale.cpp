/*
 * Takes the user's locale from Qt's reading of the system settings.
 */
#include "platform/UserLocale.h"

namespace korvalin {

QLocale UserLocale() {
  return QLocale::system();
}

}  // namespace korvalin

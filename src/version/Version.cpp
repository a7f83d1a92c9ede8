#include "version/Version.h"

namespace korvalin {

QString ShownVersionNumber(int major, int minor, int revision) {
  return QStringLiteral("%1.%2%3").arg(major).arg(minor).arg(revision);
}

QString ShownVersionNumber() {
  return ShownVersionNumber(KORVALIN_VERSION_MAJOR, KORVALIN_VERSION_MINOR, KORVALIN_VERSION_PATCH);
}

QString VersionText(int major, int minor, int revision) {
  return QStringLiteral("Versiyon ") + ShownVersionNumber(major, minor, revision);
}

QString VersionText() {
  return VersionText(KORVALIN_VERSION_MAJOR, KORVALIN_VERSION_MINOR, KORVALIN_VERSION_PATCH);
}

QString VersionNumber() {
  return QStringLiteral("%1.%2.%3").arg(KORVALIN_VERSION_MAJOR).arg(KORVALIN_VERSION_MINOR).arg(KORVALIN_VERSION_PATCH);
}

}  // namespace korvalin

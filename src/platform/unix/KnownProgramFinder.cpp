/*
 * Looks up programs by name and gives the path of the first one found, so the order of the list is
 * the order of preference.
 */
#include "platform/unix/KnownProgramFinder.h"

#include <QStandardPaths>

namespace korvalin {

KnownProgramFinder::KnownProgramFinder(QStringList programs, QStringList searchPaths)
    : programs_(std::move(programs)), searchPaths_(std::move(searchPaths)) {}

QStringList KnownProgramFinder::SystemInfoPrograms() {
  return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
          QStringLiteral("gnome-system-monitor")};
}

Result<QString, SystemInfoError> KnownProgramFinder::Find() {
  for (const QString& program : programs_) {
    const QString path = QStandardPaths::findExecutable(program, searchPaths_);
    // An empty path means not found. With hardinfo2 missing and hardinfo installed, hardinfo's
    // path is returned and kinfocenter is not looked for.
    if (!path.isEmpty()) return path;
  }
  return Failure{SystemInfoError::NotFound, QStringLiteral("none of %1 is installed").arg(programs_.join(QLatin1String(", ")))};
}

std::unique_ptr<SystemInfoFinder> MakeSystemInfoFinder() {
  return std::make_unique<KnownProgramFinder>();
}

}  // namespace korvalin

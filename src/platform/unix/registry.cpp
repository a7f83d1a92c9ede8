/*
 * Answers registry calls on Unix from a fixed, read-only view of two keys under kLocalMachine. A
 * caller opens a key by name, queries it by handle and closes it. The one value, PATH of the
 * system information key, is not stored: each query searches for the listed programs and gives the
 * path of the first one found.
 */
#include "platform/Registry.h"

#include <QStandardPaths>

namespace korvalin {
namespace {

// Handles of the two keys this view knows; they need no state, so every open
// of a key gives the same handle.
constexpr RegistryKey kSystemInfoKey = 1;
constexpr RegistryKey kToolsLocationKey = 2;

bool SameName(const QString& a, QLatin1String b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;  // registry names ignore case
}

}  // namespace

SystemRegistry::SystemRegistry(QStringList programs, QStringList searchPaths)
    : programs_(std::move(programs)), searchPaths_(std::move(searchPaths)) {}

QStringList SystemRegistry::SystemInfoPrograms() {
  return {QStringLiteral("hardinfo2"), QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
          QStringLiteral("gnome-system-monitor")};
}

RegistryStatus SystemRegistry::OpenKey(RegistryKey root, const QString& keyName, quint32 /*options*/,
                                       quint32 access, RegistryKey& key) {
  if (root != kLocalMachine) return RegistryStatus::FileNotFound;
  // A single access bit outside kKeyRead is enough for refusal, even when the key name is unknown.
  if ((access & ~kKeyRead) != 0) return RegistryStatus::AccessDenied;  // read-only view
  if (SameName(keyName, QLatin1String("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"))) {
    key = kSystemInfoKey;
    return RegistryStatus::Success;
  }
  if (SameName(keyName, QLatin1String("SOFTWARE\\Microsoft\\Shared Tools Location"))) {
    key = kToolsLocationKey;
    return RegistryStatus::Success;
  }
  return RegistryStatus::FileNotFound;
}

RegistryStatus SystemRegistry::QueryValue(RegistryKey key, const QString& valueName, quint32& type,
                                          QByteArray& data, qsizetype capacity) {
  // This key opens but has no values, so a query reports a missing value, not a bad handle.
  if (key == kToolsLocationKey) return RegistryStatus::FileNotFound;
  if (key != kSystemInfoKey) return RegistryStatus::InvalidHandle;
  if (!SameName(valueName, QLatin1String("PATH"))) return RegistryStatus::FileNotFound;

  for (const QString& program : programs_) {
    const QString path = QStandardPaths::findExecutable(program, searchPaths_);
    if (path.isEmpty()) continue;
    // Text values are stored in the local 8-bit encoding with their terminating zero.
    QByteArray text = path.toLocal8Bit();
    text.append('\0');
    // The size includes the terminating zero: "/usr/bin/hardinfo" has 17 bytes and needs a
    // capacity of 18. When it does not fit, type and data keep their old contents.
    if (text.size() > capacity) return RegistryStatus::MoreData;
    type = kRegSz;
    data = text;
    return RegistryStatus::Success;
  }
  return RegistryStatus::FileNotFound;
}

RegistryStatus SystemRegistry::CloseKey(RegistryKey key) {
  // Nothing is released: the handles are constants, so this only checks that the handle is one of
  // the two.
  return key == kSystemInfoKey || key == kToolsLocationKey ? RegistryStatus::Success
                                                            : RegistryStatus::InvalidHandle;
}

}  // namespace korvalin

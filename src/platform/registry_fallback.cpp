#include "platform/Registry.h"

namespace korvalin {

// Platforms without a registry view of their own: every key is absent, so the
// launcher reports that system information is unavailable.

SystemRegistry::SystemRegistry(QStringList programs, QStringList searchPaths)
    : programs_(std::move(programs)), searchPaths_(std::move(searchPaths)) {}

QStringList SystemRegistry::SystemInfoPrograms() {
  return {};
}

RegistryStatus SystemRegistry::OpenKey(RegistryKey, const QString&, quint32, quint32, RegistryKey&) {
  return RegistryStatus::FileNotFound;
}

RegistryStatus SystemRegistry::QueryValue(RegistryKey, const QString&, quint32&, QByteArray&,
                                          qsizetype) {
  return RegistryStatus::InvalidHandle;
}

RegistryStatus SystemRegistry::CloseKey(RegistryKey) {
  return RegistryStatus::InvalidHandle;
}

}  // namespace korvalin

#pragma once

#include <QByteArray>
#include <QString>

namespace korvalin {

// A registry key handle: a predefined root or a key opened below one.
using RegistryKey = quint32;

inline constexpr RegistryKey kLocalMachine = 0x80000002;

// Access masks for opening a key.
inline constexpr quint32 kKeyRead = 0x20019;       // query, enumerate, notify, read control
inline constexpr quint32 kKeyAllAccess = 0xF003F;

// Value types, by the registry's own codes.
inline constexpr quint32 kRegSz = 1;
inline constexpr quint32 kRegExpandSz = 2;
inline constexpr quint32 kRegBinary = 3;
inline constexpr quint32 kRegDword = 4;

// Results, by the registry's own codes: anything but Success is a failure.
enum class RegistryStatus : long {
  Success = 0,
  FileNotFound = 2,
  AccessDenied = 5,
  InvalidHandle = 6,
  MoreData = 234,
};

// The registry calls the system-information finder makes, shaped as the API
// answers them, so that a test can play the registry.
class Registry {
public:
  virtual ~Registry() = default;

  // Opens keyName below root with the given option flags and access mask.
  // On success key receives a handle that must be closed.
  virtual RegistryStatus OpenKey(RegistryKey root, const QString& keyName, quint32 options,
                                 quint32 access, RegistryKey& key) = 0;

  // Reads the value valueName of an open key into data, at most capacity
  // bytes: data receives exactly the bytes written and type the value's type.
  // A value longer than capacity gives MoreData.
  virtual RegistryStatus QueryValue(RegistryKey key, const QString& valueName, quint32& type,
                                    QByteArray& data, qsizetype capacity) = 0;

  virtual RegistryStatus CloseKey(RegistryKey key) = 0;
};

// The host's registry through RegOpenKeyExW, RegQueryValueExW and RegCloseKey.
class SystemRegistry final : public Registry {
public:
  RegistryStatus OpenKey(RegistryKey root, const QString& keyName, quint32 options, quint32 access,
                         RegistryKey& key) override;
  RegistryStatus QueryValue(RegistryKey key, const QString& valueName, quint32& type,
                            QByteArray& data, qsizetype capacity) override;
  RegistryStatus CloseKey(RegistryKey key) override;
};

}  // namespace korvalin

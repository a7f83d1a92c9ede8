#pragma once

#include "common/Result.h"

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

// Why a registry call failed: a missing key or value, refused access and a
// value too long for its room each have a code, anything else is Other. The
// message names the call and the registry's own code.
enum class RegistryError {
  NotFound,      // no such key or value
  AccessDenied,  // the key does not grant the access asked for
  MoreData,      // the value is longer than the room given
  Other,
};

// A value as read: its type, by the registry's codes, and its bytes.
struct RegistryValue {
  quint32 type = 0;
  QByteArray data;
};

// The registry calls the system-information finder makes, one each, so that
// a test can play the registry.
class Registry {
public:
  virtual ~Registry() = default;

  // Opens keyName below root with the given option flags and access mask:
  // a handle that must be closed.
  virtual Result<RegistryKey, RegistryError> OpenKey(RegistryKey root, const QString& keyName, quint32 options,
                                                     quint32 access) = 0;

  // Reads the value valueName of an open key, at most capacity bytes: the
  // value's type and exactly the bytes written. A value longer than capacity
  // gives MoreData.
  virtual Result<RegistryValue, RegistryError> QueryValue(RegistryKey key, const QString& valueName,
                                                          qsizetype capacity) = 0;

  virtual Result<void, RegistryError> CloseKey(RegistryKey key) = 0;
};

// The host's registry through RegOpenKeyExW, RegQueryValueExW and RegCloseKey.
class SystemRegistry final : public Registry {
public:
  Result<RegistryKey, RegistryError> OpenKey(RegistryKey root, const QString& keyName, quint32 options,
                                             quint32 access) override;
  Result<RegistryValue, RegistryError> QueryValue(RegistryKey key, const QString& valueName,
                                                  qsizetype capacity) override;
  Result<void, RegistryError> CloseKey(RegistryKey key) override;
};

}  // namespace korvalin

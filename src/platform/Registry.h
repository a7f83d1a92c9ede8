#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// A read-only view of a hierarchical key/value store of typed byte values.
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

// The host's registry. There is no registry on Linux: this view answers only
// what the system-information launcher asks, read-only. "PATH" under
// "SOFTWARE\Microsoft\Shared Tools\MSINFO" names the first of the desktop's
// system-information programs found on the search path (SystemInfoPrograms()),
// and is absent when none is installed; "MSINFO" under
// "SOFTWARE\Microsoft\Shared Tools Location" is always absent. Opening a key
// with any right beyond kKeyRead is refused.
class SystemRegistry final : public Registry {
public:
  // programs: names looked for, in order; searchPaths: directories to look in,
  // the process's PATH when empty.
  explicit SystemRegistry(QStringList programs = SystemInfoPrograms(),
                          QStringList searchPaths = {});

  // hardinfo2, hardinfo, kinfocenter, gnome-system-monitor: dedicated
  // hardware/system reports first, then a general system monitor.
  static QStringList SystemInfoPrograms();

  RegistryStatus OpenKey(RegistryKey root, const QString& keyName, quint32 options, quint32 access,
                         RegistryKey& key) override;
  RegistryStatus QueryValue(RegistryKey key, const QString& valueName, quint32& type,
                            QByteArray& data, qsizetype capacity) override;
  RegistryStatus CloseKey(RegistryKey key) override;

private:
  QStringList programs_;
  QStringList searchPaths_;
};

}  // namespace korvalin

/*
 * Answers registry and file questions from memory and records them, so that a test can check both
 * the outcome and what was asked. The test fills in keys, values and file paths first; the code
 * under test then opens a key, reads values through the handle it got and closes that handle.
 * Requests that fail are recorded as well, and the number of open handles shows whether each
 * opened key was closed again.
 */
#pragma once

// A registry and a file test played by the test, for the Windows
// system-information finder.
#include "platform/win/FileProbe.h"
#include "platform/win/Registry.h"

#include <QMap>
#include <QStringList>

#include <utility>
#include <vector>

namespace korvalin::test {

struct StoredValue {
  quint32 type = kRegSz;
  QByteArray data;
};

// A registry held in memory. Every key grants read rights only unless told
// otherwise, like the local-machine hive for an ordinary user.
class FakeRegistry final : public Registry {
public:
  // Creates the key with the default rights if it is new; a key that exists keeps its rights, and
  // a value of the same name is replaced.
  void Set(const QString& key, const QString& name, StoredValue value) {
    keys_[key].values[name] = std::move(value);
  }
  // On a key that exists this changes only the rights; its values stay.
  void AddKey(const QString& key, quint32 rights = kKeyRead) { keys_[key].rights = rights; }

  Result<RegistryKey, RegistryError> OpenKey(RegistryKey root, const QString& keyName, quint32 options,
                                             quint32 access) override {
    // Recorded before any check, so refused opens show up too.
    opens.push_back({root, keyName, options, access});
    const auto found = keys_.constFind(keyName);
    // Keys exist under kLocalMachine only; another root gives NotFound even for a stored name.
    // Names must match exactly, including case.
    if (root != kLocalMachine || found == keys_.constEnd())
      return Failure{RegistryError::NotFound, QStringLiteral("no key %1").arg(keyName)};
    // One requested bit outside the granted rights is enough to refuse: rights 0011 and access
    // 0110 leave 0100.
    if ((access & ~found->rights) != 0)
      return Failure{RegistryError::AccessDenied, QStringLiteral("%1 refuses the access").arg(keyName)};
    // Handles are not reused, and the first is 101. Opening a key twice gives two handles that are
    // closed separately.
    const RegistryKey key = ++lastHandle_;
    open_.insert(key, keyName);
    return key;
  }

  Result<RegistryValue, RegistryError> QueryValue(RegistryKey key, const QString& valueName,
                                                  qsizetype capacity) override {
    if (!open_.contains(key)) return Failure{RegistryError::Other, QStringLiteral("key not open")};
    const auto& values = keys_[open_[key]].values;
    const auto value = values.constFind(valueName);
    if (value == values.constEnd()) return Failure{RegistryError::NotFound, QStringLiteral("no value %1").arg(valueName)};
    // A value exactly as long as the capacity still fits; one byte more gives MoreData and no
    // partial data.
    if (value->data.size() > capacity) return Failure{RegistryError::MoreData, QStringLiteral("too long")};
    return RegistryValue{value->type, value->data};
  }

  Result<void, RegistryError> CloseKey(RegistryKey key) override {
    // Closing a handle a second time fails, because the first close removed it.
    if (!open_.remove(key)) return Failure{RegistryError::Other, QStringLiteral("key not open")};
    return {};
  }

  struct Open {
    RegistryKey root;
    QString key;
    quint32 options;
    quint32 access;
  };
  std::vector<Open> opens;
  qsizetype OpenHandles() const { return open_.size(); }

private:
  struct Key {
    quint32 rights = kKeyRead;
    QMap<QString, StoredValue> values;
  };
  QMap<QString, Key> keys_;
  QMap<RegistryKey, QString> open_;
  RegistryKey lastHandle_ = 100;
};

class FakeFileProbe final : public FileProbe {
public:
  bool PlainFileExists(const QString& path) override {
    // The path is recorded whether or not the file is found.
    asked << path;
    return files.contains(path);
  }
  QStringList files;
  QStringList asked;
};

}  // namespace korvalin::test

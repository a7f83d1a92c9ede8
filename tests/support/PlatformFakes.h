#pragma once

// Fakes of the platform layers, shared by every suite: each records what it
// was asked and answers as the test set it up.
#include "platform/FileProbe.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "platform/Registry.h"
#include "platform/ShellOpen.h"
#include "platform/SystemMove.h"
#include "platform/Terminator.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <utility>
#include <vector>

namespace korvalin::test {

// Records every request instead of starting a browser.
class FakeShellOpen final : public ShellOpen {
public:
  void Open(const ShellOpenRequest& request) override { requests.push_back(request); }
  std::vector<ShellOpenRequest> requests;
};

// Counts the calls and returns, where the real one would end the process.
class FakeTerminator final : public Terminator {
public:
  void Terminate() override { ++calls; }
  int calls = 0;
};

// Records which windows asked to be moved; takes the move over or refuses it.
class FakeSystemMove final : public SystemMove {
public:
  bool Start(QWidget& window) override {
    asked.push_back(&window);
    return takesOver;
  }
  bool takesOver = false;
  std::vector<QWidget*> asked;
};

// Records every message instead of showing it, and returns at once.
class FakeMessageBox final : public MessageBox {
public:
  struct Shown {
    QString prompt;
    QString title;
    QObject* owner = nullptr;
  };

  void Show(const QString& prompt, const QString& title, QObject* owner) override {
    shown.push_back({prompt, title, owner});
  }
  QStringList Prompts() const {
    QStringList prompts;
    for (const Shown& message : shown) prompts << message.prompt;
    return prompts;
  }
  QStringList Titles() const {
    QStringList titles;
    for (const Shown& message : shown) titles << message.title;
    return titles;
  }

  std::vector<Shown> shown;
};

struct StoredValue {
  quint32 type = kRegSz;
  QByteArray data;
};

// A registry held in memory. Every key grants read rights only unless told
// otherwise, like the local-machine hive for an ordinary user.
class FakeRegistry final : public Registry {
public:
  void Set(const QString& key, const QString& name, StoredValue value) {
    keys_[key].values[name] = std::move(value);
  }
  void AddKey(const QString& key, quint32 rights = kKeyRead) { keys_[key].rights = rights; }

  RegistryStatus OpenKey(RegistryKey root, const QString& keyName, quint32 options, quint32 access,
                         RegistryKey& key) override {
    opens.push_back({root, keyName, options, access});
    const auto found = keys_.constFind(keyName);
    if (root != kLocalMachine || found == keys_.constEnd()) return RegistryStatus::FileNotFound;
    if ((access & ~found->rights) != 0) return RegistryStatus::AccessDenied;
    key = ++lastHandle_;
    open_.insert(key, keyName);
    return RegistryStatus::Success;
  }

  RegistryStatus QueryValue(RegistryKey key, const QString& valueName, quint32& type, QByteArray& data,
                            qsizetype capacity) override {
    if (!open_.contains(key)) return RegistryStatus::InvalidHandle;
    const auto& values = keys_[open_[key]].values;
    const auto value = values.constFind(valueName);
    if (value == values.constEnd()) return RegistryStatus::FileNotFound;
    if (value->data.size() > capacity) return RegistryStatus::MoreData;
    type = value->type;
    data = value->data;
    return RegistryStatus::Success;
  }

  RegistryStatus CloseKey(RegistryKey key) override {
    return open_.remove(key) ? RegistryStatus::Success : RegistryStatus::InvalidHandle;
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
    asked << path;
    return files.contains(path);
  }
  QStringList files;
  QStringList asked;
};

// Starts only the command texts it was told of.
class FakeProcessStarter final : public ProcessStarter {
public:
  bool Start(const QString& commandText, ShowCommand show) override {
    starts.push_back({commandText, show});
    return startable.contains(commandText);
  }
  QStringList startable;
  std::vector<std::pair<QString, ShowCommand>> starts;
};

}  // namespace korvalin::test

#pragma once

// Fakes of the platform layers, shared by every suite: each records what it
// was asked and answers as the test set it up.
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "platform/ShellOpen.h"
#include "platform/SystemInfoFinder.h"
#include "platform/SystemMove.h"
#include "platform/Terminator.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <optional>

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

// Finds the program it was given, or none.
class FakeSystemInfoFinder final : public SystemInfoFinder {
public:
  Result<QString, SystemInfoError> Find() override {
    ++finds;
    if (program) return *program;
    return Failure{SystemInfoError::NotFound, QStringLiteral("none")};
  }
  std::optional<QString> program;
  int finds = 0;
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

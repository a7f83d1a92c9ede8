#pragma once

#include "platform/ShellOpen.h"
#include "platform/SystemMove.h"
#include "platform/Terminator.h"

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

}  // namespace korvalin::test

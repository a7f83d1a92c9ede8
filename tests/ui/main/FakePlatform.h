#pragma once

#include "platform/ShellOpen.h"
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

}  // namespace korvalin::test

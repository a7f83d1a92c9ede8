#pragma once

#include "platform/MessageBox.h"
#include "platform/Terminator.h"

#include <QStringList>

namespace korvalin {

// Records message boxes and termination requests; Terminate() returns.
struct FakeFatal final : MessageBox, Terminator {
  QStringList prompts;
  QStringList titles;
  int terminations = 0;

  void Show(const QString& prompt, const QString& title) override {
    prompts << prompt;
    titles << title;
  }
  void Terminate() override { ++terminations; }
};

}  // namespace korvalin

#pragma once

#include "platform/ShellOpen.h"

#include <QString>

namespace korvalin {

// Starts a program from a command text and does not wait for it.
class ProcessStarter {
public:
  virtual ~ProcessStarter() = default;
  // False when the program cannot be started (empty text, no such program).
  // show is the started program's window state where the platform has one.
  virtual bool Start(const QString& commandText, ShowCommand show) = 0;
};

// A detached process that lives on after this program ends. The command text
// is taken whole as the program when it names an executable file (so a path
// with blanks needs no quotes), and split like a shell command line otherwise.
// Linux has no show state for another program's window; it is ignored.
class DetachedProcessStarter final : public ProcessStarter {
public:
  bool Start(const QString& commandText, ShowCommand show) override;
};

}  // namespace korvalin

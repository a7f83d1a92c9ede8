#pragma once

#include <QString>

class QObject;

namespace korvalin {

// Show commands a shell-open request may carry.
enum class ShowCommand : int { Hide = 0, Normal = 1, Restore = 9 };

// Asks the desktop to perform a verb ("open") on a document or web address.
// The request is handed over and not waited for; its outcome is not read.
struct ShellOpenRequest {
  QObject* owner = nullptr;
  QString verb;
  QString file;
  QString parameters;
  QString directory;
  ShowCommand show = ShowCommand::Normal;
};

class ShellOpen {
public:
  virtual ~ShellOpen() = default;
  virtual void Open(const ShellOpenRequest& request) = 0;
};

}  // namespace korvalin

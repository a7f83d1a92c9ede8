#pragma once

#include <QCoreApplication>

class QObject;

namespace korvalin {

class MessageBox;
class ProcessStarter;
class SystemInfoFinder;

// Starts the system-information program; when there is none, or it does not
// start, the user gets one message saying so.
class SysInfoLauncher {
  Q_DECLARE_TR_FUNCTIONS(korvalin::SysInfoLauncher)

public:
  // `owner`: the window the launcher's message belongs to.
  SysInfoLauncher(SystemInfoFinder& finder, ProcessStarter& starter, MessageBox& messages,
                  QObject* owner = nullptr);

  void StartSysInfo();

private:
  SystemInfoFinder& finder_;
  ProcessStarter& starter_;
  MessageBox& messages_;
  QObject* owner_;
};

}  // namespace korvalin

#include "ui/about/SysInfoLauncher.h"

#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"
#include "platform/SystemInfoFinder.h"

namespace korvalin {

// The finder, starter and messages are held by reference, so they must outlive the launcher.
SysInfoLauncher::SysInfoLauncher(SystemInfoFinder& finder, ProcessStarter& starter, MessageBox& messages,
                                 QObject* owner)
    : finder_(finder), starter_(starter), messages_(messages), owner_(owner) {}

void SysInfoLauncher::StartSysInfo() {
  // The && stops at a failed search, so *program is read only when it holds a value; either
  // failure falls through to the message.
  if (const Result<QString, SystemInfoError> program = finder_.Find();
      program && starter_.Start(*program, ShowCommand::Normal))
    return;
  //: A message box when there is no system-information program to start.
  messages_.Show(tr("System Information Is Unavailable At This Time"), QStringLiteral("Korvalin"), owner_);
}

}  // namespace korvalin

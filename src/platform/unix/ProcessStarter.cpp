/*
 * Starts a command as a process that outlives this one.
 */
#include "platform/ProcessStarter.h"

#include <QFileInfo>
#include <QProcess>

namespace korvalin {

bool DetachedProcessStarter::Start(const QString& commandText, ShowCommand /*show*/) {
  if (commandText.trimmed().isEmpty()) return false;

  QString program;
  QStringList arguments;
  const QFileInfo whole(commandText);
  // Tested before splitting, so a path with spaces stays whole: "/opt/my tool" would otherwise
  // become "/opt/my" with argument "tool".
  if (whole.isFile() && whole.isExecutable()) {
    program = commandText;
  } else {
    arguments = QProcess::splitCommand(commandText);
    if (arguments.isEmpty()) return false;
    program = arguments.takeFirst();
  }
  return QProcess::startDetached(program, arguments);
}

}  // namespace korvalin

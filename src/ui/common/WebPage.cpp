/*
 * Packs its arguments into one ShellOpenRequest, with the address as the file to open, and hands
 * that to the shell.
 */
#include "ui/common/WebPage.h"

namespace korvalin {

void OpenWebPage(ShellOpen& shell, QObject* owner, const QString& address, const QString& directory,
                 ShowCommand show) {
  ShellOpenRequest request;
  request.owner = owner;
  request.verb = QStringLiteral("open");
  request.file = address;
  request.directory = directory;
  request.show = show;
  shell.Open(request);
}

}  // namespace korvalin

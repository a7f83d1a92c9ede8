#include "platform/DesktopShellOpen.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

namespace korvalin {

void DesktopShellOpen::Open(const ShellOpenRequest& request) {
  // Only "open" is a verb the desktop understands; the show command and the
  // working directory are the browser's business on this platform.
  if (request.verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) {
    qWarning("the desktop has no verb %s", qUtf8Printable(request.verb));
    return;
  }
  // Nobody waits for the answer; a refusal is only logged.
  if (!QDesktopServices::openUrl(QUrl::fromUserInput(request.file, request.directory)))
    qWarning("the desktop could not open %s", qUtf8Printable(request.file));
}

}  // namespace korvalin

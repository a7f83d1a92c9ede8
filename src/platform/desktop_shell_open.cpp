#include "platform/DesktopShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace korvalin {

void DesktopShellOpen::Open(const ShellOpenRequest& request) {
  // Only "open" is a verb the desktop understands; the show command and the
  // working directory are the browser's business on this platform.
  if (request.verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0) return;
  QDesktopServices::openUrl(QUrl::fromUserInput(request.file, request.directory));
}

}  // namespace korvalin

// Korvalin, the desktop program: creates the real platform layers and the
// main window, and runs the event loop.
#include "platform/DesktopShellOpen.h"
#include "platform/Terminator.h"
#include "ui/main/frmPlaka.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv) {
  // Past a file-size limit a write must fail (EFBIG) and be handled like any
  // other failed write, not kill the process.
  std::signal(SIGXFSZ, SIG_IGN);

  // The program reads no command line: Qt sees the program name only.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvalin"));

  korvalin::DesktopShellOpen shellOpen;
  korvalin::ProcessTerminator terminator;
  korvalin::frmPlaka window({
      .shellOpen = shellOpen,
      .terminator = terminator,
      .applicationDirectory = QCoreApplication::applicationDirPath(),
  });
  window.show();
  // Open with the focus in the plate box, also where no window manager hands
  // the focus to a new window.
  window.activateWindow();
  return app.exec();
}

// The desktop program's start, wired as src/app/main.cpp wires it, ending
// after the main window's first paint. Measured by bench/startup.sh.
#include "QuitAfterFirstPaint.h"

#include "platform/DesktopShellOpen.h"
#include "platform/Terminator.h"
#include "ui/main/frmPlaka.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv) {
  std::signal(SIGXFSZ, SIG_IGN);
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
  new QuitAfterFirstPaint(&window);
  window.show();
  window.activateWindow();
  return app.exec();
}

#include "app/KorvalinApp.h"

#include "app/WindowDatabase.h"
#include "i18n/Translations.h"
#include "net/HostIdentityRequest.h"
#include "net/HostProbe.h"
#include "platform/DesktopShellOpen.h"
#include "platform/HostNetwork.h"
#include "platform/ProcessStarter.h"
#include "platform/SystemInfoFinder.h"
#include "platform/ModalMessageBox.h"
#include "platform/SystemMove.h"
#include "platform/Terminator.h"
#include "platform/UiLanguages.h"
#include "platform/UserLocale.h"
#include "ui/about/AboutWindow.h"
#include "ui/main/frmPlaka.h"

#include <QApplication>
#include <QFont>

#include <csignal>

namespace korvalin {

namespace {

void NameTheApplication() {
  QApplication::setApplicationName(QStringLiteral("Korvalin"));
  // Lets desktops match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(KORVALIN_APP_ID));
#ifdef _WIN32
  // Controls without a face of their own (the about window's buttons) use the
  // dialog face; Qt's default there may resolve to a serif face.
  QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
#endif
}

}  // namespace

int RunKorvalin(int argc, char** argv, WindowDatabase::File databaseFile,
                const std::function<void(QWidget& mainWindow)>& aboutToShow) {
#ifdef SIGXFSZ
  // Past a file-size limit a write must fail (EFBIG) and be handled like any
  // other failed write, not kill the process.
  std::signal(SIGXFSZ, SIG_IGN);
#endif

  // The program reads no command line: Qt sees the program name only.
  int qtArgc = argc > 0 ? 1 : 0;
  QApplication app(qtArgc, argv);
  NameTheApplication();
  // The texts in the user's language before any window is made; the plates'
  // upper-casing follows the character-type locale (UserLocale) instead.
  const Translations translations(ChooseLanguage(PreferredUiLanguages()));

  DesktopShellOpen shellOpen;
  ProcessTerminator terminator;
  ModalMessageBox messageBox;
  const std::unique_ptr<HostNetwork> hostNetwork = MakeSystemHostNetwork(messageBox, terminator);
  HostProbe probe(*hostNetwork);
  const std::unique_ptr<SystemInfoFinder> systemInfo = MakeSystemInfoFinder();
  DetachedProcessStarter starter;
  bool onlineQueryReady = false;
  const QString applicationDirectory = QCoreApplication::applicationDirPath();
  WindowDatabase database(applicationDirectory, databaseFile);
  WindowSystemMove systemMove;
  const AboutDependencies about{shellOpen, messageBox, *systemInfo, starter, {}, {}, translations.Chosen()};

  frmPlaka window({
      .shellOpen = shellOpen,
      .terminator = terminator,
      .tables = database.Tables(),
      .onlineQueryReady = onlineQueryReady,
      .removeDatabaseFile = [&database] { return database.RemoveFile(); },
      .applicationDirectory = applicationDirectory,
      .locale = UserLocale(),
      .language = translations.Chosen(),
      .showAbout = [&about] { ShowAboutWindow(about); },
      // A quick resolver decides the height before the window shows; a slow
      // one does not hold the window back.
      .hostIdentity =
          [&probe](QObject* context, HostIdentityAnswer answer) {
            RequestHostIdentity(probe, std::chrono::milliseconds(100), context, std::move(answer));
          },
      .systemMove = &systemMove,
  });
  if (aboutToShow) aboutToShow(window);
  window.show();
  // Open with the focus in the plate box, also where no window manager hands
  // the focus to a new window.
  window.activateWindow();
  return app.exec();
}

}  // namespace korvalin

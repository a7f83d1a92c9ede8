#pragma once

#include "common/Result.h"
#include "data/DataError.h"
#include "i18n/Language.h"
#include "net/HostIdentityRequest.h"

#include <QLocale>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace korvalin {

class ShellOpen;
class SystemMove;
class TableProvider;
class Terminator;

// Everything the main window reaches outside itself. The program hands in the
// real ones; tests hand in fakes.
struct MainWindowDependencies {
  ShellOpen& shellOpen;    // the link labels
  Terminator& terminator;  // "Kapat"
  // The allocation table; the first lookup asks for it, which opens it.
  TableProvider& tables;
  // Set once the online query's marker file has arrived through a download;
  // shared by every window of the run and never reset.
  bool& onlineQueryReady;
  // "Kapat": removes the database file where the program keeps one.
  std::function<Result<void, DataError>()> removeDatabaseFile{};
  // The directory of the executable: the marker file arrives there, and the
  // links are opened with it as working directory.
  QString applicationDirectory{};
  // Upper-casing of the plate box follows the user's locale for letters that
  // are not a plate's; every i, ı and İ is the plate's I under any locale,
  // whatever the language of the texts.
  QLocale locale = QLocale::system();
  // The language of the texts drawn into the pictures; the window's own texts
  // come from the catalogues in effect (Translations).
  Language language = Language::Turkish;
  // "Hazırlayan": shows the about window. Empty: the click does nothing.
  std::function<void()> showAbout{};
  // The screen the window is centred on. Empty: the primary screen.
  std::function<QRect()> screenGeometry{};
  // The host probe, asked once while the window loads, with the window as
  // context; the first address of its answer decides the height, whenever the
  // answer comes. An answer of nothing (a fatal message ended the process)
  // given at once stops the load. Empty function: the window stays compact.
  std::function<void(QObject* context, HostIdentityAnswer answer)> hostIdentity{};
  // Moves the window with the pointer when a drag starts. Null, or a refusal:
  // the window follows the pointer by moving itself.
  SystemMove* systemMove = nullptr;
};

}  // namespace korvalin

#pragma once

#include <QLocale>
#include <QRect>
#include <QString>

#include <functional>

namespace korvalin {

class ShellOpen;
class Terminator;

// Everything the main window reaches outside itself. The program hands in the
// real ones; tests hand in fakes.
struct MainWindowDependencies {
  ShellOpen& shellOpen;    // the link labels
  Terminator& terminator;  // "Kapat"
  // The directory of the executable: the database file lives there, and the
  // links are opened with it as working directory.
  QString applicationDirectory{};
  // Upper-casing of the plate box follows the user's locale (i -> İ in Turkish).
  QLocale locale = QLocale::system();
  // "Hazırlayan": shows the about window. Empty: the click does nothing.
  std::function<void()> showAbout{};
  // The screen the window is centred on. Empty: the primary screen.
  std::function<QRect()> screenGeometry{};
  // Asked once while the window loads, after the compact height is set: true
  // opens the window expanded. Empty: the window opens compact.
  std::function<bool()> startExpanded{};
};

}  // namespace korvalin

/*
 * Keeps the about window in a static QPointer, which turns null once the window is destroyed.
 */
#include "ui/about/AboutWindow.h"

#include "ui/about/frmAbout.h"

#include <QPointer>

namespace korvalin {

frmAbout* ShowAboutWindow(const AboutDependencies& dependencies) {
  static QPointer<frmAbout> open;
  // While a window is open, the dependencies passed are ignored.
  if (!open) open = new frmAbout(dependencies);
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

}  // namespace korvalin

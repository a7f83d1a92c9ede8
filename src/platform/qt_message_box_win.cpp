#include "platform/QtMessageBox.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

namespace korvalin {

// The system's own message box, owned by the window the user is working in so
// that the keyboard goes back there when it closes; without such a window it
// is modal to the whole program.
void QtMessageBox::Show(const QString& prompt, const QString& title) {
  const QWidget* active = QApplication::activeWindow();
  const HWND owner = active ? reinterpret_cast<HWND>(active->winId()) : nullptr;
  const UINT style = MB_OK | (owner ? MB_APPLMODAL : MB_TASKMODAL);
  MessageBoxW(owner, prompt.toStdWString().c_str(), title.toStdWString().c_str(), style);
}

}  // namespace korvalin

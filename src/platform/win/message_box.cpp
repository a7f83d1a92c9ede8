#include "platform/QtMessageBox.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

namespace korvalin {

// The system's own message box, owned by the window it concerns so that the
// keyboard goes back there when it closes; without one, by the window the user
// is working in; without either it is modal to the whole program.
void QtMessageBox::Show(const QString& prompt, const QString& title, QObject* ownerObject) {
  const QWidget* concerned = qobject_cast<QWidget*>(ownerObject);
  const QWidget* active = concerned ? concerned->window() : QApplication::activeWindow();
  const HWND owner = active ? reinterpret_cast<HWND>(active->winId()) : nullptr;
  const UINT style = MB_OK | (owner ? MB_APPLMODAL : MB_TASKMODAL);
  MessageBoxW(owner, prompt.toStdWString().c_str(), title.toStdWString().c_str(), style);
}

}  // namespace korvalin

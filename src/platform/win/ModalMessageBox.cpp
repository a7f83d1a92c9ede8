#include "platform/ModalMessageBox.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

#include <vector>

namespace korvalin {

// The system's own message box, owned by the window it concerns so that the
// keyboard goes back there when it closes; without one, by the window the user
// is working in; without either it is modal to the whole program by itself.
// MessageBoxW disables only its owner: every other window of the program is
// disabled here while the box is up, and enabled again after.
void ModalMessageBox::Show(const QString& prompt, const QString& title, QObject* ownerObject) {
  const QWidget* concerned = qobject_cast<QWidget*>(ownerObject);
  const QWidget* active = concerned ? concerned->window() : QApplication::activeWindow();
  const HWND owner = active ? reinterpret_cast<HWND>(active->winId()) : nullptr;

  std::vector<HWND> disabled;
  if (owner) {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      if (window == active || !window->isVisible() || !window->testAttribute(Qt::WA_WState_Created)) continue;
      const HWND other = reinterpret_cast<HWND>(window->winId());
      // EnableWindow answers whether the window was disabled before.
      if (!EnableWindow(other, FALSE)) disabled.push_back(other);
    }
  }
  const UINT style = MB_OK | (owner ? MB_APPLMODAL : MB_TASKMODAL);
  MessageBoxW(owner, prompt.toStdWString().c_str(), title.toStdWString().c_str(), style);
  for (const HWND other : disabled) EnableWindow(other, TRUE);
}

}  // namespace korvalin

#include "platform/ModalMessageBox.h"

#include <QMessageBox>
#include <QWidget>

namespace korvalin {

void ModalMessageBox::Show(const QString& prompt, const QString& title, QObject* owner) {
  // A box with a parent is a transient of that window: the window manager
  // keeps it above its owner.
  QWidget* parent = qobject_cast<QWidget*>(owner);
  QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, parent ? parent->window() : nullptr);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  // Window managers differ in where they put the focus when the box goes;
  // some never hand it back to a tool window. Ask for the owner explicitly.
  if (parent && parent->isVisible()) parent->window()->activateWindow();
}

}  // namespace korvalin

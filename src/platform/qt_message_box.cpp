#include "platform/QtMessageBox.h"

#include <QMessageBox>

namespace korvalin {

void QtMessageBox::Show(const QString& prompt, const QString& title, QObject* owner) {
  // A box with a parent is a transient of that window: the window manager
  // keeps it above its owner and gives the focus back to it afterwards.
  QWidget* parent = qobject_cast<QWidget*>(owner);
  QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok, parent ? parent->window() : nullptr);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace korvalin

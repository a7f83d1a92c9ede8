#include "platform/QtMessageBox.h"

#include <QMessageBox>

namespace korvalin {

void QtMessageBox::Show(const QString& prompt, const QString& title) {
  QMessageBox box(QMessageBox::NoIcon, title, prompt, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace korvalin

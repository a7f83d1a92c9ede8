#pragma once

#include "platform/MessageBox.h"

namespace korvalin {

// QMessageBox with no icon and one OK button, application-modal, a child of
// its owner window when it has one.
class QtMessageBox final : public MessageBox {
public:
  void Show(const QString& prompt, const QString& title, QObject* owner) override;
};

}  // namespace korvalin

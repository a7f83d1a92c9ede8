#pragma once

#include "platform/MessageBox.h"

namespace korvalin {

// QMessageBox with no icon and one OK button, application-modal.
class QtMessageBox final : public MessageBox {
public:
  void Show(const QString& prompt, const QString& title) override;
};

}  // namespace korvalin

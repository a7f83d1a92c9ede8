#pragma once

#include "platform/MessageBox.h"

namespace korvalin {

// The system's message box with no icon and one OK button (MessageBoxW on
// Windows, a QMessageBox elsewhere), modal to the whole program: while it is
// up no other window of the program takes input. It belongs to its owner's
// window when it has one, and the keyboard goes back there when it closes.
class ModalMessageBox final : public MessageBox {
public:
  void Show(const QString& prompt, const QString& title, QObject* owner) override;
};

}  // namespace korvalin

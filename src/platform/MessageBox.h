#pragma once

#include <QString>

namespace korvalin {

// A modal message box with a single OK button and no icon. Returns when the
// user has closed it.
class MessageBox {
public:
  virtual ~MessageBox() = default;
  virtual void Show(const QString& prompt, const QString& title) = 0;
};

}  // namespace korvalin

#pragma once

#include <QString>

class QObject;

namespace korvalin {

// A modal message box with a single OK button and no icon, owned by the
// window it concerns (null: no window), to which the focus returns when it
// closes. Returns when the user has closed it.
class MessageBox {
public:
  virtual ~MessageBox() = default;
  virtual void Show(const QString& prompt, const QString& title, QObject* owner) = 0;
};

}  // namespace korvalin

#pragma once

#include <QString>

namespace korvalin {

// Who the host is. After a failed probe both fields hold the same failure text.
struct HostIdentity {
  QString HostName;
  QString AddressList;  // dotted-decimal IPv4 addresses, CR LF between them

  static HostIdentity Failure(const QString& text) { return {text, text}; }
};

}  // namespace korvalin

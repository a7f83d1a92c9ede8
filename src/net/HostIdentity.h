#pragma once

#include "common/Result.h"

#include <QString>

namespace korvalin {

// Who the host is. After a failed probe both fields hold the same failure text.
struct HostIdentity {
  QString hostName;
  QString addressList;  // dotted-decimal IPv4 addresses, CR LF between them

  static HostIdentity Failure(const QString& text) { return {text, text}; }
};

// The probe's one error: a fatal message was shown and the process told to
// end. The error's message is that prompt.
enum class HostProbeError { ProcessEnded };

using HostIdentityResult = Result<HostIdentity, HostProbeError>;

}  // namespace korvalin

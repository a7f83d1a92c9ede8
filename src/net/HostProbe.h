#pragma once

#include "common/Result.h"
#include "net/HostIdentity.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace korvalin {

class MessageBox;
class Sockets;
class Terminator;
struct HostEntry;
struct SocketsStartupRecord;

// The probe's one error: a fatal message was shown and the process told to
// end. The error's message is that prompt.
enum class HostProbeError { ProcessEnded = 1 };

// How the probe stands when only the name lookup is left: either it already
// has its answer (a failure text), or the name to look up.
struct LookupStep {
  std::optional<HostIdentity> failure;
  QByteArray hostName;
};

// Reads the host's name and IPv4 addresses, making sure on the way that the
// sockets layer is usable. When it is not, a message box says so and the
// process ends; with a terminator that returns (tests), the routines answer
// HostProbeError::ProcessEnded and go no further.
class HostProbe {
public:
  HostProbe(Sockets& sockets, MessageBox& messageBox, Terminator& terminator);

  // The host's identity or one of the failure texts; ProcessEnded when a
  // fatal message ended the process.
  Result<HostIdentity> GetHostIdentity();

  // The same probe in two halves around the name lookup, so that the lookup
  // may run elsewhere: the checks, the start-up and the host name first; then,
  // with what the lookup found, the address list and the release.
  Result<LookupStep> BeforeLookup();
  Result<HostIdentity> AfterLookup(const QByteArray& hostName, const std::optional<HostEntry>& entry);

  Sockets& sockets() const { return sockets_; }

  // Starts the layer and checks its version and socket count. Leaves the layer
  // started. ProcessEnded when a fatal message ended the process.
  Result<void> CheckSocketsStartup();

  // Releases the layer once. ProcessEnded when a fatal message ended the process.
  Result<void> SocketsCleanup();

  static constexpr quint16 RequestedVersion = 0x0101;  // 1.1
  static constexpr int FewestSockets = 1;
  static constexpr int HostNameRoom = 256;

private:
  static bool IsOlderThanOneOne(const SocketsStartupRecord& record);
  Error EndProcess(const QString& prompt);

  Sockets& sockets_;
  MessageBox& messageBox_;
  Terminator& terminator_;
};

}  // namespace korvalin

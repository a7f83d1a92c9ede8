#include "platform/Sockets.h"

namespace korvalin {

// Platforms without a sockets layer of ours: the library "cannot be loaded",
// so callers take their no-network path.
bool SystemSockets::IsLoaded() const {
  return false;
}

int SystemSockets::Startup(quint16 /*requestedVersion*/, SocketsStartupRecord& /*record*/) {
  return SocketError;
}

int SystemSockets::Cleanup() {
  return SocketError;
}

int SystemSockets::GetHostName(QByteArray& /*buffer*/) {
  return SocketError;
}

std::optional<HostEntry> SystemSockets::GetHostByName(const QByteArray& /*name*/) {
  return std::nullopt;
}

}  // namespace korvalin

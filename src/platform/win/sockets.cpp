#include "platform/Sockets.h"

#include <winsock2.h>

namespace korvalin {

// WinSock, asked for the version the caller names. The layer is part of every
// Windows, so it always loads.
bool SystemSockets::IsLoaded() const {
  return true;
}

int SystemSockets::Startup(quint16 requestedVersion, SocketsStartupRecord& record) {
  WSADATA data{};
  const int result = WSAStartup(requestedVersion, &data);
  if (result != 0) return result;
  record.wVersion = data.wVersion;
  record.iMaxSockets = data.iMaxSockets;
  return 0;
}

int SystemSockets::Cleanup() {
  return WSACleanup() == 0 ? 0 : SocketError;
}

int SystemSockets::GetHostName(QByteArray& buffer) {
  if (buffer.isEmpty()) return SocketError;
  return gethostname(buffer.data(), static_cast<int>(buffer.size())) == 0 ? 0 : SocketError;
}

std::optional<HostEntry> SystemSockets::GetHostByName(const QByteArray& name) {
  // The entry lives in the layer's own storage until the next call on this
  // thread: everything is copied out at once.
  const hostent* found = gethostbyname(name.constData());
  if (found == nullptr) return std::nullopt;
  HostEntry entry;
  entry.h_length = found->h_length;
  if (found->h_addrtype != AF_INET || found->h_addr_list == nullptr) return entry;
  for (char** address = found->h_addr_list; *address != nullptr; ++address)
    entry.h_addr_list.emplace_back(*address, static_cast<qsizetype>(found->h_length));
  return entry;
}

}  // namespace korvalin

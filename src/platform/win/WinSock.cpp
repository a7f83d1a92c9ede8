#include "platform/win/WinSock.h"

#include <winsock2.h>

namespace korvalin {

// WinSock, asked for the version the caller names. The layer is part of every
// Windows, so it always loads.
bool SystemWinSock::IsLoaded() const {
  return true;
}

int SystemWinSock::Startup(quint16 requestedVersion, WinSockStartup& record) {
  WSADATA data{};
  const int result = WSAStartup(requestedVersion, &data);
  if (result != 0) return result;
  record.version = data.wVersion;
  record.maxSockets = data.iMaxSockets;
  return 0;
}

int SystemWinSock::Cleanup() {
  return WSACleanup() == 0 ? 0 : SocketError;
}

int SystemWinSock::GetHostName(QByteArray& buffer) {
  if (buffer.isEmpty()) return SocketError;
  return gethostname(buffer.data(), static_cast<int>(buffer.size())) == 0 ? 0 : SocketError;
}

std::optional<WinSockHostEntry> SystemWinSock::GetHostByName(const QByteArray& name) {
  // The entry lives in the layer's own storage until the next call on this
  // thread: everything is copied out at once.
  const hostent* found = gethostbyname(name.constData());
  if (found == nullptr) return std::nullopt;
  WinSockHostEntry entry;
  entry.addressLength = found->h_length;
  if (found->h_addrtype != AF_INET || found->h_addr_list == nullptr) return entry;
  for (char** address = found->h_addr_list; *address != nullptr; ++address)
    entry.addresses.emplace_back(*address, static_cast<qsizetype>(found->h_length));
  return entry;
}

}  // namespace korvalin

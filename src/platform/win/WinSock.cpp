#include "platform/win/WinSock.h"

#include <winsock2.h>

namespace korvalin {

// WinSock, asked for the version the caller names. The layer is part of every
// Windows, so it always loads.
bool SystemWinSock::IsLoaded() const {
  return true;
}

Result<WinSockStartup, WinSockError> SystemWinSock::Startup(quint16 requestedVersion) {
  WSADATA data{};
  const int result = WSAStartup(requestedVersion, &data);
  if (result != 0)
    return Failure{static_cast<WinSockError>(result), QStringLiteral("WSAStartup failed with %1").arg(result)};
  return WinSockStartup{data.wVersion, data.iMaxSockets};
}

Result<void, WinSockError> SystemWinSock::Cleanup() {
  if (WSACleanup() != 0) return Failure{WinSockError::SocketError, QStringLiteral("WSACleanup failed")};
  return {};
}

Result<QByteArray, WinSockError> SystemWinSock::GetHostName(int room) {
  QByteArray buffer(qMax(room, 0), '\0');
  if (buffer.isEmpty() || gethostname(buffer.data(), room) != 0)
    return Failure{WinSockError::SocketError, QStringLiteral("gethostname failed")};
  return buffer;
}

Result<WinSockHostEntry, WinSockError> SystemWinSock::GetHostByName(const QByteArray& name) {
  // The entry lives in the layer's own storage until the next call on this
  // thread: everything is copied out at once.
  const hostent* found = gethostbyname(name.constData());
  if (found == nullptr)
    return Failure{WinSockError::SocketError, QStringLiteral("gethostbyname knows no host %1").arg(QString::fromLocal8Bit(name))};
  WinSockHostEntry entry;
  entry.addressLength = found->h_length;
  if (found->h_addrtype != AF_INET || found->h_addr_list == nullptr) return entry;
  for (char** address = found->h_addr_list; *address != nullptr; ++address)
    entry.addresses.emplace_back(*address, static_cast<qsizetype>(found->h_length));
  return entry;
}

}  // namespace korvalin

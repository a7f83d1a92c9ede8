#include "platform/MessageBox.h"
#include "platform/Terminator.h"
#include "platform/win/WinSock.h"
#include "platform/win/WordBytes.h"

namespace korvalin {

WinSockHostNetwork::WinSockHostNetwork(WinSock& winSock, MessageBox& messages, Terminator& terminator)
    : winSock_(winSock), messages_(messages), terminator_(terminator) {}

bool WinSockHostNetwork::IsOlderThanOneOne(const WinSockStartup& record) {
  const int major = LoByte(record.version);
  const int minor = HiByte(record.version);
  return major < 1 || (major == 1 && minor < 1);
}

Failure<HostNetworkError> WinSockHostNetwork::EndProcess(const QString& prompt) {
  // No window of the program is shown yet, or it is about to end with the process.
  messages_.Show(prompt, QStringLiteral("Korvalin"), nullptr);
  terminator_.Terminate();
  return {HostNetworkError::ProcessEnded, prompt};
}

Result<void, HostNetworkError> WinSockHostNetwork::CheckStartup() {
  // Without the library there is nothing to check; Open then finds the layer
  // unusable and says so in its result.
  if (!winSock_.IsLoaded()) return {};

  const Result<WinSockStartup, WinSockError> started = winSock_.Startup(RequestedVersion);
  if (!started) return EndProcess(QStringLiteral("Winsock.dll is not responding."));
  const WinSockStartup& record = *started;
  if (IsOlderThanOneOne(record))
    return EndProcess(QStringLiteral("Windows Sockets version %1.%2 is not supported by winsock.dll ")
                          .arg(LoByte(record.version))
                          .arg(HiByte(record.version)));
  if (record.maxSockets < FewestSockets)
    return EndProcess(QStringLiteral("This application requires a minimum of %1 supported sockets.")
                          .arg(FewestSockets));
  return {};
}

Result<QByteArray, HostNetworkError> WinSockHostNetwork::Open() {
  if (Result<void, HostNetworkError> checked = CheckStartup(); !checked) return checked.error();

  // Without the library the record keeps version 0 and fails the version test.
  WinSockStartup record;
  if (winSock_.IsLoaded()) {
    const Result<WinSockStartup, WinSockError> started = winSock_.Startup(RequestedVersion);
    if (!started) return Failure{HostNetworkError::NotStarted, QStringLiteral("WSAStartup failed")};
    record = *started;
  }
  if (IsOlderThanOneOne(record))
    return Failure{HostNetworkError::VersionTooOld, QStringLiteral("WinSock older than 1.1")};
  if (record.maxSockets < FewestSockets)
    return Failure{HostNetworkError::TooFewSockets, QStringLiteral("WinSock offers no socket")};

  const Result<QByteArray, WinSockError> buffer = winSock_.GetHostName(HostNameRoom);
  if (!buffer) return Failure{HostNetworkError::NameUnknown, QStringLiteral("gethostname failed")};
  // The whole buffer is read back; every zero byte in it is dropped.
  QByteArray hostName = *buffer;
  hostName.replace('\0', QByteArray());
  return hostName;
}

std::optional<std::vector<QByteArray>> WinSockHostNetwork::Resolve(const QByteArray& name) {
  const Result<WinSockHostEntry, WinSockError> entry = winSock_.GetHostByName(name);
  if (!entry) return std::nullopt;
  // The entry's address length says how many bytes of each address count.
  std::vector<QByteArray> addresses;
  for (const QByteArray& address : entry->addresses) addresses.push_back(address.left(entry->addressLength));
  return addresses;
}

Result<void, HostNetworkError> WinSockHostNetwork::Close() {
  const Result<void, WinSockError> released = winSock_.Cleanup();
  if (!released)
    return EndProcess(QStringLiteral("Socket error %1 occurred in Cleanup ").arg(static_cast<int>(released.error().code)));
  return {};
}

std::unique_ptr<HostNetwork> MakeSystemHostNetwork(MessageBox& messages, Terminator& terminator) {
  // One WinSock for the whole run; the layer itself is the only one to use it.
  static SystemWinSock winSock;
  return std::make_unique<WinSockHostNetwork>(winSock, messages, terminator);
}

}  // namespace korvalin

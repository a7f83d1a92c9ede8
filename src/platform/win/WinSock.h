#pragma once

#include "platform/HostNetwork.h"

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace korvalin {

// Why a WinSock call failed, by the layer's own numbers: WSAStartup answers a
// code of its own, the other calls no more than SocketError. A number not
// named here is kept as it came, for the messages that show it.
enum class WinSockError : int {
  SocketError = -1,
  SystemNotReady = 10091,       // the network subsystem is not ready
  VersionNotSupported = 10092,  // the version asked for is not offered
  NotInitialised = 10093,       // no successful start-up before this call
};

// What WinSock fills in when it starts.
struct WinSockStartup {
  quint16 version = 0;     // low byte major, high byte minor
  quint16 maxSockets = 0;  // sockets the layer supports
};

// A resolved host: every address is addressLength bytes in network order, in
// the resolver's order.
struct WinSockHostEntry {
  int addressLength = 0;
  std::vector<QByteArray> addresses;
};

// The four WinSock calls the host layer makes, one each, so that a test can
// play the DLL.
class WinSock {
public:
  virtual ~WinSock() = default;

  // False when the library cannot be loaded at all; none of the calls below
  // may be made then.
  virtual bool IsLoaded() const = 0;
  // WSAStartup for the version asked for: what the layer says of itself.
  virtual Result<WinSockStartup, WinSockError> Startup(quint16 requestedVersion) = 0;
  // WSACleanup.
  virtual Result<void, WinSockError> Cleanup() = 0;
  // gethostname into a buffer of `room` zero bytes: the whole buffer as the
  // call left it, zeros and all.
  virtual Result<QByteArray, WinSockError> GetHostName(int room) = 0;
  // gethostbyname, copied out of the layer's storage; a failure when the name
  // cannot be resolved.
  virtual Result<WinSockHostEntry, WinSockError> GetHostByName(const QByteArray& name) = 0;
};

// The DLL itself.
class SystemWinSock final : public WinSock {
public:
  bool IsLoaded() const override;
  Result<WinSockStartup, WinSockError> Startup(quint16 requestedVersion) override;
  Result<void, WinSockError> Cleanup() override;
  Result<QByteArray, WinSockError> GetHostName(int room) override;
  Result<WinSockHostEntry, WinSockError> GetHostByName(const QByteArray& name) override;
};

// The host's identity through WinSock 1.1. Open first starts the layer once
// to check it (version 1.1 or later, at least one socket): an unusable layer
// gets a fatal message and ends the process. It then starts the layer again
// for its own use and reads the host's name; what goes wrong there is a
// failure the caller turns into text. Close releases the layer once; a
// failed release is fatal too.
class WinSockHostNetwork final : public HostNetwork {
public:
  WinSockHostNetwork(WinSock& winSock, MessageBox& messages, Terminator& terminator);

  Result<QByteArray, HostNetworkError> Open() override;
  std::optional<std::vector<QByteArray>> Resolve(const QByteArray& name) override;
  Result<void, HostNetworkError> Close() override;

  // The first start-up and its checks; leaves the layer started.
  Result<void, HostNetworkError> CheckStartup();

  static constexpr quint16 RequestedVersion = 0x0101;  // 1.1
  static constexpr int FewestSockets = 1;
  static constexpr int HostNameRoom = 256;

private:
  static bool IsOlderThanOneOne(const WinSockStartup& record);
  Failure<HostNetworkError> EndProcess(const QString& prompt);

  WinSock& winSock_;
  MessageBox& messages_;
  Terminator& terminator_;
};

}  // namespace korvalin

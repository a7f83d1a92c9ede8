#pragma once

#include "platform/HostNetwork.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace korvalin {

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

// The four WinSock calls the host layer makes, shaped as the DLL answers them,
// so that a test can play the DLL.
class WinSock {
public:
  static constexpr int SocketError = -1;

  virtual ~WinSock() = default;

  // False when the library cannot be loaded at all; none of the calls below
  // may be made then.
  virtual bool IsLoaded() const = 0;
  // WSAStartup: 0 when the layer started.
  virtual int Startup(quint16 requestedVersion, WinSockStartup& record) = 0;
  // WSACleanup: 0 when released, SocketError otherwise.
  virtual int Cleanup() = 0;
  // gethostname into buffer (its size is the room given): 0 or SocketError.
  virtual int GetHostName(QByteArray& buffer) = 0;
  // gethostbyname, copied out of the layer's storage; nothing when the name
  // cannot be resolved.
  virtual std::optional<WinSockHostEntry> GetHostByName(const QByteArray& name) = 0;
};

// The DLL itself.
class SystemWinSock final : public WinSock {
public:
  bool IsLoaded() const override;
  int Startup(quint16 requestedVersion, WinSockStartup& record) override;
  int Cleanup() override;
  int GetHostName(QByteArray& buffer) override;
  std::optional<WinSockHostEntry> GetHostByName(const QByteArray& name) override;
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

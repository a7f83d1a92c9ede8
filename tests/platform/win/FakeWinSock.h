#pragma once

#include "platform/win/WinSock.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace korvalin {

// A WinSock driven by the test: each start-up takes the next scripted
// answer, and every call is logged in order.
class FakeWinSock final : public WinSock {
public:
  struct StartupAnswer {
    quint16 version = 0x0101;
    quint16 maxSockets = 100;
    std::optional<WinSockError> failure;  // nothing: the layer starts
  };

  bool loaded = true;
  std::deque<StartupAnswer> startups{{}, {}};
  std::optional<WinSockError> cleanupFailure;
  std::optional<WinSockError> hostNameFailure;
  QByteArray hostName = "korvalin-host";
  std::optional<WinSockHostEntry> entry = WinSockHostEntry{4, {QByteArray("\xC0\xA8\x01\x14", 4)}};

  QStringList calls;
  QList<quint16> requestedVersions;
  QList<int> hostNameRooms;
  QByteArray lookedUpName;
  // Runs inside the lookup before it answers; a test may hold the lookup there.
  std::function<void()> beforeLookup;

  bool IsLoaded() const override { return loaded; }

  Result<WinSockStartup, WinSockError> Startup(quint16 requestedVersion) override {
    calls << QStringLiteral("Startup");
    requestedVersions << requestedVersion;
    const StartupAnswer answer = startups.empty() ? StartupAnswer{} : startups.front();
    if (!startups.empty()) startups.pop_front();
    if (answer.failure) return Failure{*answer.failure, QStringLiteral("WSAStartup failed")};
    return WinSockStartup{answer.version, answer.maxSockets};
  }

  Result<void, WinSockError> Cleanup() override {
    calls << QStringLiteral("Cleanup");
    if (cleanupFailure) return Failure{*cleanupFailure, QStringLiteral("WSACleanup failed")};
    return {};
  }

  // Like the DLL: the name at the start of the room, zeros after it.
  Result<QByteArray, WinSockError> GetHostName(int room) override {
    calls << QStringLiteral("GetHostName");
    hostNameRooms << room;
    if (hostNameFailure) return Failure{*hostNameFailure, QStringLiteral("gethostname failed")};
    QByteArray buffer(room, '\0');
    buffer.replace(0, qMin(hostName.size(), buffer.size()), hostName.left(buffer.size()));
    return buffer;
  }

  Result<WinSockHostEntry, WinSockError> GetHostByName(const QByteArray& name) override {
    if (beforeLookup) beforeLookup();
    calls << QStringLiteral("GetHostByName");
    lookedUpName = name;
    if (!entry) return Failure{WinSockError::SocketError, QStringLiteral("gethostbyname knows no host")};
    return *entry;
  }
};

}  // namespace korvalin

#pragma once

#include "platform/win/WinSock.h"

#include <QStringList>

#include <deque>
#include <functional>

namespace korvalin {

// A WinSock driven by the test: each start-up takes the next scripted
// answer, and every call is logged in order.
class FakeWinSock final : public WinSock {
public:
  struct StartupAnswer {
    int result = 0;
    quint16 version = 0x0101;
    quint16 maxSockets = 100;
  };

  bool loaded = true;
  std::deque<StartupAnswer> startups{{}, {}};
  int cleanupResult = 0;
  int hostNameResult = 0;
  QByteArray hostName = "korvalin-host";
  std::optional<WinSockHostEntry> entry = WinSockHostEntry{4, {QByteArray("\xC0\xA8\x01\x14", 4)}};

  QStringList calls;
  bool everyRecordFresh = true;
  bool everyBufferFresh = true;
  QList<quint16> requestedVersions;
  QList<qsizetype> bufferSizes;
  QByteArray lookedUpName;
  // Runs inside the lookup before it answers; a test may hold the lookup there.
  std::function<void()> beforeLookup;

  bool IsLoaded() const override { return loaded; }

  int Startup(quint16 requestedVersion, WinSockStartup& record) override {
    calls << QStringLiteral("Startup");
    requestedVersions << requestedVersion;
    if (record.version != 0 || record.maxSockets != 0) everyRecordFresh = false;
    const StartupAnswer answer = startups.empty() ? StartupAnswer{} : startups.front();
    if (!startups.empty()) startups.pop_front();
    record.version = answer.version;
    record.maxSockets = answer.maxSockets;
    return answer.result;
  }

  int Cleanup() override {
    calls << QStringLiteral("Cleanup");
    return cleanupResult;
  }

  int GetHostName(QByteArray& buffer) override {
    calls << QStringLiteral("GetHostName");
    bufferSizes << buffer.size();
    if (buffer.count('\0') != buffer.size()) everyBufferFresh = false;
    if (hostNameResult != 0) return hostNameResult;
    buffer.replace(0, qMin(hostName.size(), buffer.size()), hostName.left(buffer.size()));
    return 0;
  }

  std::optional<WinSockHostEntry> GetHostByName(const QByteArray& name) override {
    if (beforeLookup) beforeLookup();
    calls << QStringLiteral("GetHostByName");
    lookedUpName = name;
    return entry;
  }
};

}  // namespace korvalin

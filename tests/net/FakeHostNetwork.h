#pragma once

#include "platform/HostNetwork.h"

#include <QStringList>

#include <functional>

namespace korvalin {

// A host network layer driven by the test: it answers as told, and every
// call is logged in order.
class FakeHostNetwork final : public HostNetwork {
public:
  Result<QByteArray, HostNetworkError> opened = QByteArray("korvalin-host");
  std::optional<std::vector<QByteArray>> addresses = std::vector<QByteArray>{QByteArray("\xC0\xA8\x01\x14", 4)};
  Result<void, HostNetworkError> closed;

  QStringList calls;
  QByteArray lookedUpName;
  // Runs inside the lookup before it answers; a test may hold the lookup there.
  std::function<void()> beforeLookup;

  Result<QByteArray, HostNetworkError> Open() override {
    calls << QStringLiteral("Open");
    return opened;
  }

  std::optional<std::vector<QByteArray>> Resolve(const QByteArray& name) override {
    if (beforeLookup) beforeLookup();
    calls << QStringLiteral("Resolve");
    lookedUpName = name;
    return addresses;
  }

  Result<void, HostNetworkError> Close() override {
    calls << QStringLiteral("Close");
    return closed;
  }
};

}  // namespace korvalin

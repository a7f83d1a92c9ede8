/*
 * Checks how HostProbe walks a host network layer: Open yields the host name, Resolve turns that
 * name into addresses, and Close releases the layer. A FakeHostNetwork supplies the answers and
 * logs the calls, which shows where a walk stopped. Ordinary failures come back as a successful
 * result with the same text in both fields, while an ended process comes back as an error. Each
 * case builds its own fake, so no call log carries over to the next.
 */
#include "net/HostProbe.h"

#include "FakeHostNetwork.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

// Builds an expected call log; comparing it with the fake's log checks the order and the number of
// calls, not just their names.
QStringList Calls(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) list << QString::fromLatin1(name);
  return list;
}

// What the layer could not do becomes one text in both fields; the layer is
// released only after a whole walk.
TEST(HostProbe, TurnsEveryLayerFailureIntoItsText) {
  const struct {
    HostNetworkError error;
    QString text;
  } cases[] = {
      {HostNetworkError::NotStarted, QStringLiteral("Belli Değil")},
      {HostNetworkError::VersionTooOld, QStringLiteral("Bellirli Değil")},
      {HostNetworkError::TooFewSockets, QStringLiteral("Tesbit Edilemedi")},
      {HostNetworkError::NameUnknown, QStringLiteral("Tesbit Edilemedi")},
  };
  for (const auto& c : cases) {
    FakeHostNetwork network;
    // The message "why" appears in neither field: the text is chosen by the error code.
    network.opened = Failure{c.error, QStringLiteral("why")};
    const HostIdentityResult identity = HostProbe(network).GetHostIdentity();
    ASSERT_TRUE(identity.ok());
    EXPECT_EQ(identity->hostName, c.text);
    EXPECT_EQ(identity->addressList, c.text);
    // A text without a dot stays compact under AddressListKeepsCompact, so a failure text must not
    // gain one.
    EXPECT_FALSE(identity->addressList.contains(QLatin1Char('.')));
    EXPECT_EQ(network.calls, Calls({"Open"}));
  }

  FakeHostNetwork unresolved;
  // No value means the name did not resolve, which is not the same as an empty list: this gives
  // the failure text and no Close, an empty list gives empty text and a Close.
  unresolved.addresses.reset();
  const HostIdentityResult identity = HostProbe(unresolved).GetHostIdentity();
  ASSERT_TRUE(identity.ok());
  EXPECT_EQ(identity->hostName, QStringLiteral("Tesbit Edilemiyor"));
  EXPECT_EQ(identity->addressList, QStringLiteral("Tesbit Edilemiyor"));
  EXPECT_EQ(unresolved.calls, Calls({"Open", "Resolve"}));
}

// A layer that ended the process at start or at release: the probe stops
// there and says so, with the fatal prompt as its message.
TEST(HostProbe, StopsWhereTheLayerEndedTheProcess) {
  const Failure<HostNetworkError> fatal{HostNetworkError::ProcessEnded, QStringLiteral("Winsock.dll is not responding.")};
  FakeHostNetwork atOpen;
  atOpen.opened = fatal;
  const HostIdentityResult first = HostProbe(atOpen).GetHostIdentity();
  ASSERT_FALSE(first.ok());
  // The layer's error becomes the probe's own error type, with the message kept word for word.
  EXPECT_EQ(first.error(), (Failure{HostProbeError::ProcessEnded, fatal.message}));
  EXPECT_EQ(atOpen.calls, Calls({"Open"}));

  // Open and Resolve succeed with the fake's defaults, so name and addresses are known by the time
  // Close fails; the result is an error all the same.
  FakeHostNetwork atClose;
  atClose.closed = Failure{HostNetworkError::ProcessEnded, QStringLiteral("Socket error -1 occurred in Cleanup ")};
  const HostIdentityResult second = HostProbe(atClose).GetHostIdentity();
  ASSERT_FALSE(second.ok());
  EXPECT_EQ(second.error().message, QStringLiteral("Socket error -1 occurred in Cleanup "));
  EXPECT_EQ(atClose.calls, Calls({"Open", "Resolve", "Close"}));
}

TEST(HostProbe, SuccessReturnsNameAndAddressesAndReleasesTheLayerOnce) {
  FakeHostNetwork network;
  const HostIdentityResult identity = HostProbe(network).GetHostIdentity();
  ASSERT_TRUE(identity.ok());
  EXPECT_EQ(identity->hostName, QStringLiteral("korvalin-host"));
  EXPECT_EQ(identity->addressList, QStringLiteral("192.168.1.20"));
  EXPECT_EQ(network.calls, Calls({"Open", "Resolve", "Close"}));
  // The name from Open reaches Resolve unchanged.
  EXPECT_EQ(network.lookedUpName, QByteArray("korvalin-host"));
}

TEST(HostProbe, WritesAddressesDottedInEntryOrderWithCrLfBetween) {
  const struct {
    std::vector<QByteArray> addresses;
    QString expected;
  } cases[] = {
      {{QByteArray("\xC0\xA8\x01\x14", 4)}, QStringLiteral("192.168.1.20")},
      {{QByteArray("\xC0\xA8\x01\x14", 4), QByteArray("\x0A\x00\x00\x05", 4)},
       QStringLiteral("192.168.1.20\r\n10.0.0.5")},
      {{QByteArray("\x0A\x00\x00\x05", 4), QByteArray("\xFF\xFF\xFF\xFF", 4), QByteArray("\x7F\x00\x00\x01", 4)},
       QStringLiteral("10.0.0.5\r\n255.255.255.255\r\n127.0.0.1")},
      {{QByteArray("\x00\x00\x00\x00", 4)}, QStringLiteral("0.0.0.0")},
      // A name the resolver knows without an address: an empty list, and the
      // layer is still released.
      {{}, QString()},
  };
  for (const auto& c : cases) {
    FakeHostNetwork network;
    network.addresses = c.addresses;
    const HostIdentityResult identity = HostProbe(network).GetHostIdentity();
    ASSERT_TRUE(identity.ok());
    EXPECT_EQ(identity->addressList, c.expected);
    EXPECT_EQ(network.calls.count(QStringLiteral("Close")), 1);
  }
}

}  // namespace
}  // namespace korvalin

// The host probe over the WinSock layer, against a WinSock played by the test:
// the checks, their fatal messages, the failure texts and the release.
#include "net/HostProbe.h"
#include "platform/win/WinSock.h"

#include "PlatformFakes.h"
#include "FakeWinSock.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace korvalin {
namespace {

using namespace korvalin::test;

const QString Ok;  // no message expected

// One row of the table. If message is empty, failureText must be set, because the test
// dereferences it; if message is set, failureText is not looked at.
struct ProbeCase {
  const char* situation;
  // Runs on a fresh FakeWinSock before the probe, so a row states only what differs from the
  // defaults that lead to success.
  std::function<void(FakeWinSock&)> arrange;
  QString message;  // the fatal prompt, or empty
  std::optional<QString> failureText;  // both fields; nothing when the process ended
  QStringList calls;
};

// GoogleTest finds this overload through the namespace of ProbeCase and shows the situation
// instead of the raw bytes of the struct.
void PrintTo(const ProbeCase& c, std::ostream* os) {
  *os << c.situation;
}

QStringList Calls(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) list << QString::fromLatin1(name);
  return list;
}

// Builds the network and the probe anew for each call. The fakes belong to the caller, who reads
// their records afterwards.
HostIdentityResult Probe(WinSock& winSock, FakeMessageBox& messages, FakeTerminator& terminator) {
  WinSockHostNetwork network(winSock, messages, terminator);
  return HostProbe(network).GetHostIdentity();
}

class HostProbeOutcome : public testing::TestWithParam<ProbeCase> {};

// Every row of the failure table: the message shown, whether the process
// ended, the texts returned, and which layer operations ran (nothing may run
// after the process was told to end).
TEST_P(HostProbeOutcome, FollowsTheFailureTable) {
  const ProbeCase& c = GetParam();
  FakeWinSock sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  c.arrange(sockets);

  const HostIdentityResult identity = Probe(sockets, messages, terminator);

  // An empty message means the process went on: no box, no termination, and a result that is ok
  // although the lookup failed.
  if (c.message.isEmpty()) {
    EXPECT_TRUE(messages.shown.empty()) << messages.Prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(terminator.calls, 0);
    ASSERT_TRUE(identity.ok());
    EXPECT_EQ(identity->hostName, *c.failureText);
    // Both fields carry the same text, so a host name read before the failure must not show
    // through.
    EXPECT_EQ(identity->addressList, *c.failureText);
    EXPECT_FALSE(identity->addressList.contains(QLatin1Char('.')));
  } else {
    EXPECT_EQ(messages.Prompts(), QStringList{c.message});
    EXPECT_EQ(messages.Titles(), QStringList{QStringLiteral("Korvalin")});
    // The fake terminator counts the call and returns. The probe therefore keeps running here, and
    // has to stop by itself and report ProcessEnded.
    EXPECT_EQ(terminator.calls, 1);
    ASSERT_FALSE(identity.ok());
    EXPECT_TRUE(identity.error().Is(HostProbeError::ProcessEnded));
    EXPECT_EQ(identity.error().message, c.message);
  }
  // Compares the whole sequence, so an extra, missing or reordered call fails the row.
  EXPECT_EQ(sockets.calls, c.calls);
}

// The first scripted start-up answers the check, the second the probe's own start; {} stands for a
// start that succeeds. The low byte of a version is the major number: 0x0001 is 1.0 and 0x0900 is
// 0.9. Messages are compared exactly, including the blank at the end of some of them.
INSTANTIATE_TEST_SUITE_P(
    Rows, HostProbeOutcome,
    testing::Values(
        ProbeCase{"check start-up fails",
                  [](FakeWinSock& s) { s.startups = {{.failure = WinSockError::SystemNotReady}}; },
                  QStringLiteral("Winsock.dll is not responding."), std::nullopt, Calls({"Startup"})},
        ProbeCase{"check finds version 1.0",
                  [](FakeWinSock& s) { s.startups = {{0x0001, 100}}; },
                  QStringLiteral("Windows Sockets version 1.0 is not supported by winsock.dll "), std::nullopt,
                  Calls({"Startup"})},
        ProbeCase{"check finds version 0.9",
                  [](FakeWinSock& s) { s.startups = {{0x0900, 100}}; },
                  QStringLiteral("Windows Sockets version 0.9 is not supported by winsock.dll "), std::nullopt,
                  Calls({"Startup"})},
        ProbeCase{"check finds no sockets",
                  [](FakeWinSock& s) { s.startups = {{0x0101, 0}}; },
                  QStringLiteral("This application requires a minimum of 1 supported sockets."), std::nullopt,
                  Calls({"Startup"})},
        ProbeCase{"library cannot be loaded", [](FakeWinSock& s) { s.loaded = false; }, Ok,
                  QStringLiteral("Bellirli Değil"), Calls({})},
        ProbeCase{"own start-up fails",
                  [](FakeWinSock& s) { s.startups = {{}, {.failure = WinSockError::SystemNotReady}}; }, Ok,
                  QStringLiteral("Belli Değil"), Calls({"Startup", "Startup"})},
        ProbeCase{"own start-up reports version 1.0",
                  [](FakeWinSock& s) { s.startups = {{}, {0x0001, 100}}; }, Ok,
                  QStringLiteral("Bellirli Değil"), Calls({"Startup", "Startup"})},
        ProbeCase{"own start-up reports no sockets",
                  [](FakeWinSock& s) { s.startups = {{}, {0x0101, 0}}; }, Ok,
                  QStringLiteral("Tesbit Edilemedi"), Calls({"Startup", "Startup"})},
        ProbeCase{"host name fails", [](FakeWinSock& s) { s.hostNameFailure = WinSockError::SocketError; }, Ok,
                  QStringLiteral("Tesbit Edilemedi"), Calls({"Startup", "Startup", "GetHostName"})},
        ProbeCase{"host name does not resolve", [](FakeWinSock& s) { s.entry.reset(); }, Ok,
                  QStringLiteral("Tesbit Edilemiyor"),
                  Calls({"Startup", "Startup", "GetHostName", "GetHostByName"})},
        ProbeCase{"release fails after the walk", [](FakeWinSock& s) { s.cleanupFailure = WinSockError::SocketError; },
                  QStringLiteral("Socket error -1 occurred in Cleanup "), std::nullopt,
                  Calls({"Startup", "Startup", "GetHostName", "GetHostByName", "Cleanup"})}),
    [](const testing::TestParamInfo<ProbeCase>& info) {
      // Test names may hold only letters, digits and underscores, so "check finds version 1.0"
      // becomes "check_finds_version_1_0". Situations must still differ after this replacement,
      // since GoogleTest rejects duplicate names.
      std::string name = info.param.situation;
      // The cast to unsigned char is needed because isalnum is undefined for negative values,
      // which a plain char can hold.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(WinSockHostProbe, SuccessReturnsNameAndAddressesAndReleasesTheLayerOnce) {
  FakeWinSock sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  const HostIdentityResult identity = Probe(sockets, messages, terminator);

  ASSERT_TRUE(identity.ok());
  EXPECT_EQ(identity->hostName, QStringLiteral("korvalin-host"));
  // The default entry of the fake holds the bytes C0 A8 01 14, which are 192, 168, 1 and 20.
  EXPECT_EQ(identity->addressList, QStringLiteral("192.168.1.20"));
  // Two start-ups face a single Cleanup: the one from the check is not released by the probe.
  EXPECT_EQ(sockets.calls, Calls({"Startup", "Startup", "GetHostName", "GetHostByName", "Cleanup"}));
  // The fake returns the name padded with zeros to the full room. QByteArray compares lengths too,
  // so a name passed on with its padding would fail here.
  EXPECT_EQ(sockets.lookedUpName, QByteArray("korvalin-host"));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(terminator.calls, 0);
}

TEST(WinSockHostProbe, EveryStartupAsksForOneOneAndTheNameGetsItsRoom) {
  FakeWinSock sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  // Both start-ups ask for 1.1, whatever the layer offers; the name is read into 256 bytes.
  sockets.startups = {{0x0202, 65535}, {0x0101, 1}};
  ASSERT_TRUE(Probe(sockets, messages, terminator).ok());

  // The first answer offers 2.2, and the second request must still ask for 1.1.
  EXPECT_EQ(sockets.requestedVersions, (QList<quint16>{0x0101, 0x0101}));
  // The list has one element, so the name is also read just once.
  EXPECT_EQ(sockets.hostNameRooms, QList<int>{256});
}

// Versions have to be compared by major and then minor number, not as whole words: 2.0 is 0x0002,
// which is numerically smaller than 0x0101 for 1.1 and would be refused.
TEST(WinSockHostProbe, AcceptsVersionsFromOneOneAndAnySocketCount) {
  const quint16 versions[] = {0x0101, 0x0201, 0x0002, 0x0202};  // 1.1, 1.2, 2.0, 2.2
  const quint16 counts[] = {1, 2, 65535};
  for (quint16 version : versions) {
    for (quint16 count : counts) {
      // Fresh fakes for each pass, because a probe uses up both scripted start-ups and the
      // recorded messages would pile up.
      FakeWinSock sockets;
      FakeMessageBox messages;
      FakeTerminator terminator;
      // The same answer twice, so the check and the probe's own start both meet this version and
      // count.
      sockets.startups = {{version, count}, {version, count}};
      const HostIdentityResult identity = Probe(sockets, messages, terminator);
      // Both numbers are printed in decimal on a failure; 0x0201 appears as 513.
      ASSERT_TRUE(identity.ok()) << version << " " << count;
      EXPECT_EQ(identity->addressList, QStringLiteral("192.168.1.20")) << version << " " << count;
      EXPECT_TRUE(messages.shown.empty()) << version << " " << count;
    }
  }
}

TEST(WinSockHostProbe, HostNameLosesEveryNulOfTheBuffer) {
  FakeWinSock sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  // The length 5 keeps the NUL inside the literal. The probe receives these five bytes followed by
  // 251 zeros and must drop all the zeros, giving "abcd"; stopping at the first NUL would give
  // "ab".
  sockets.hostName = QByteArray("ab\0cd", 5);
  const HostIdentityResult identity = Probe(sockets, messages, terminator);
  ASSERT_TRUE(identity.ok());
  EXPECT_EQ(identity->hostName, QStringLiteral("abcd"));
  EXPECT_EQ(identity->hostName.size(), 4);
}

struct AddressCase {
  // Raw address bytes in the order they are written: 0A 00 00 05 becomes 10.0.0.5.
  std::vector<QByteArray> addresses;
  QString expected;
};

// The line break stands only between addresses: three of them have two breaks, and a single one
// has none. Bytes are written as unsigned numbers, so FF gives 255, and zero bytes do not end an
// address.
TEST(WinSockHostProbe, WritesAddressesDottedInEntryOrderWithCrLfBetween) {
  const AddressCase cases[] = {
      {{QByteArray("\xC0\xA8\x01\x14", 4)}, QStringLiteral("192.168.1.20")},
      {{QByteArray("\xC0\xA8\x01\x14", 4), QByteArray("\x0A\x00\x00\x05", 4)},
       QStringLiteral("192.168.1.20\r\n10.0.0.5")},
      {{QByteArray("\x0A\x00\x00\x05", 4), QByteArray("\xFF\xFF\xFF\xFF", 4), QByteArray("\x7F\x00\x00\x01", 4)},
       QStringLiteral("10.0.0.5\r\n255.255.255.255\r\n127.0.0.1")},
      {{QByteArray("\x00\x00\x00\x00", 4)}, QStringLiteral("0.0.0.0")},
  };
  for (const AddressCase& c : cases) {
    FakeWinSock sockets;
    FakeMessageBox messages;
    FakeTerminator terminator;
    sockets.entry = WinSockHostEntry{4, c.addresses};
    const HostIdentityResult identity = Probe(sockets, messages, terminator);
    ASSERT_TRUE(identity.ok());
    EXPECT_EQ(identity->addressList, c.expected);
  }
}

TEST(WinSockHostProbe, AddressLengthDecidesHowManyBytesAreWritten) {
  FakeWinSock sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  // The entry claims two bytes per address although four are stored: 0A and 14 give "10.20", and
  // 1E and 28 are left out.
  sockets.entry = WinSockHostEntry{2, {QByteArray("\x0A\x14\x1E\x28", 4)}};
  const HostIdentityResult identity = Probe(sockets, messages, terminator);
  ASSERT_TRUE(identity.ok());
  EXPECT_EQ(identity->addressList, QStringLiteral("10.20"));
}

TEST(WinSockHostProbe, EntryWithoutAddressesGivesAnEmptyListAndStillReleases) {
  FakeWinSock sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  sockets.entry = WinSockHostEntry{4, {}};
  const HostIdentityResult identity = Probe(sockets, messages, terminator);
  ASSERT_TRUE(identity.ok());
  EXPECT_EQ(identity->hostName, QStringLiteral("korvalin-host"));
  // An entry without addresses is a success with empty text; none of the failure texts takes its
  // place, and the host name is kept.
  EXPECT_TRUE(identity->addressList.isEmpty());
  EXPECT_EQ(sockets.calls.count(QStringLiteral("Cleanup")), 1);
}

TEST(WinSockCheckStartup, LeavesTheLayerStartedAndWithoutLibraryReturnsQuietly) {
  FakeWinSock sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  EXPECT_TRUE(WinSockHostNetwork(sockets, messages, terminator).CheckStartup().ok());
  // No Cleanup follows, so the layer is still started when CheckStartup returns.
  EXPECT_EQ(sockets.calls, Calls({"Startup"}));

  FakeWinSock missing;
  missing.loaded = false;
  // A library that is not loaded passes the check without a call or a message; the probe reports
  // that case through its texts instead.
  EXPECT_TRUE(WinSockHostNetwork(missing, messages, terminator).CheckStartup().ok());
  EXPECT_TRUE(missing.calls.isEmpty());
  EXPECT_TRUE(messages.shown.empty());
}

TEST(WinSockClose, NamesTheLayersResultInItsMessage) {
  FakeWinSock sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  sockets.cleanupFailure = WinSockError::NotInitialised;
  const Result<void, HostNetworkError> released = WinSockHostNetwork(sockets, messages, terminator).Close();
  ASSERT_FALSE(released.ok());
  EXPECT_TRUE(released.error().Is(HostNetworkError::ProcessEnded));
  // The number in the message comes from the error of the layer: NotInitialised appears as 10093,
  // as SocketError appears as -1 in the table above.
  EXPECT_EQ(messages.Prompts(), QStringList{QStringLiteral("Socket error 10093 occurred in Cleanup ")});
  EXPECT_EQ(terminator.calls, 1);

  sockets.cleanupFailure.reset();
  EXPECT_TRUE(WinSockHostNetwork(sockets, messages, terminator).Close().ok());
  // Still 1, the count left by the failed Close above: a release that succeeds must not end the
  // process.
  EXPECT_EQ(terminator.calls, 1);
}

}  // namespace
}  // namespace korvalin

#include "net/HostProbe.h"

#include "PlatformFakes.h"
#include "FakeSockets.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace korvalin {
namespace {

using namespace korvalin::test;

const QString Ok;  // no message expected

struct ProbeCase {
  const char* situation;
  std::function<void(FakeSockets&)> arrange;
  QString message;  // the fatal prompt, or empty
  std::optional<QString> failureText;  // both fields; nothing when the process ended
  QStringList calls;
};

void PrintTo(const ProbeCase& c, std::ostream* os) {
  *os << c.situation;
}

QStringList Calls(std::initializer_list<const char*> names) {
  QStringList list;
  for (const char* name : names) list << QString::fromLatin1(name);
  return list;
}

class HostProbeOutcome : public testing::TestWithParam<ProbeCase> {};

// Every row of the failure table: the message shown, whether the process
// ended, the texts returned, and which layer operations ran (nothing may run
// after the process was told to end).
TEST_P(HostProbeOutcome, FollowsTheFailureTable) {
  const ProbeCase& c = GetParam();
  FakeSockets sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  c.arrange(sockets);

  const Result<HostIdentity> identity = HostProbe(sockets, messages, terminator).GetHostIdentity();

  if (c.message.isEmpty()) {
    EXPECT_TRUE(messages.shown.empty()) << messages.Prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(terminator.calls, 0);
    ASSERT_TRUE(identity.ok());
    EXPECT_EQ(identity->HostName, *c.failureText);
    EXPECT_EQ(identity->AddressList, *c.failureText);
    EXPECT_FALSE(identity->AddressList.contains(QLatin1Char('.')));
  } else {
    EXPECT_EQ(messages.Prompts(), QStringList{c.message});
    EXPECT_EQ(messages.Titles(), QStringList{QStringLiteral("Korvalin")});
    EXPECT_EQ(terminator.calls, 1);
    ASSERT_FALSE(identity.ok());
    EXPECT_TRUE(identity.error().Is(HostProbeError::ProcessEnded));
    EXPECT_EQ(identity.error().message, c.message);
  }
  EXPECT_EQ(sockets.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HostProbeOutcome,
    testing::Values(
        ProbeCase{"check start-up fails",
                  [](FakeSockets& s) { s.startups = {{10091, 0, 0}}; },
                  QStringLiteral("Winsock.dll is not responding."), std::nullopt, Calls({"Startup"})},
        ProbeCase{"check finds version 1.0",
                  [](FakeSockets& s) { s.startups = {{0, 0x0001, 100}}; },
                  QStringLiteral("Windows Sockets version 1.0 is not supported by winsock.dll "), std::nullopt,
                  Calls({"Startup"})},
        ProbeCase{"check finds version 0.9",
                  [](FakeSockets& s) { s.startups = {{0, 0x0900, 100}}; },
                  QStringLiteral("Windows Sockets version 0.9 is not supported by winsock.dll "), std::nullopt,
                  Calls({"Startup"})},
        ProbeCase{"check finds no sockets",
                  [](FakeSockets& s) { s.startups = {{0, 0x0101, 0}}; },
                  QStringLiteral("This application requires a minimum of 1 supported sockets."), std::nullopt,
                  Calls({"Startup"})},
        ProbeCase{"library cannot be loaded", [](FakeSockets& s) { s.loaded = false; }, Ok,
                  QStringLiteral("Bellirli Değil"), Calls({})},
        ProbeCase{"own start-up fails",
                  [](FakeSockets& s) { s.startups = {{}, {10091, 0, 0}}; }, Ok,
                  QStringLiteral("Belli Değil"), Calls({"Startup", "Startup"})},
        ProbeCase{"own start-up reports version 1.0",
                  [](FakeSockets& s) { s.startups = {{}, {0, 0x0001, 100}}; }, Ok,
                  QStringLiteral("Bellirli Değil"), Calls({"Startup", "Startup"})},
        ProbeCase{"own start-up reports no sockets",
                  [](FakeSockets& s) { s.startups = {{}, {0, 0x0101, 0}}; }, Ok,
                  QStringLiteral("Tesbit Edilemedi"), Calls({"Startup", "Startup"})},
        ProbeCase{"host name fails", [](FakeSockets& s) { s.hostNameResult = Sockets::SocketError; }, Ok,
                  QStringLiteral("Tesbit Edilemedi"), Calls({"Startup", "Startup", "GetHostName"})},
        ProbeCase{"host name does not resolve", [](FakeSockets& s) { s.entry.reset(); }, Ok,
                  QStringLiteral("Tesbit Edilemiyor"),
                  Calls({"Startup", "Startup", "GetHostName", "GetHostByName"})},
        ProbeCase{"release fails after the walk", [](FakeSockets& s) { s.cleanupResult = -1; },
                  QStringLiteral("Socket error -1 occurred in Cleanup "), std::nullopt,
                  Calls({"Startup", "Startup", "GetHostName", "GetHostByName", "Cleanup"})}),
    [](const testing::TestParamInfo<ProbeCase>& info) {
      std::string name = info.param.situation;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(HostProbe, SuccessReturnsNameAndAddressesAndReleasesTheLayerOnce) {
  FakeSockets sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  const Result<HostIdentity> identity = HostProbe(sockets, messages, terminator).GetHostIdentity();

  ASSERT_TRUE(identity.ok());
  EXPECT_EQ(identity->HostName, QStringLiteral("korvalin-host"));
  EXPECT_EQ(identity->AddressList, QStringLiteral("192.168.1.20"));
  EXPECT_EQ(sockets.calls, Calls({"Startup", "Startup", "GetHostName", "GetHostByName", "Cleanup"}));
  EXPECT_EQ(sockets.lookedUpName, QByteArray("korvalin-host"));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(terminator.calls, 0);
}

TEST(HostProbe, EveryCallGetsFreshRecordsAndAFreshNameBuffer) {
  FakeSockets sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  // A layer that leaves values in the first record must not leak them into the second.
  sockets.startups = {{0, 0x0202, 65535}, {0, 0x0101, 1}};
  ASSERT_TRUE(HostProbe(sockets, messages, terminator).GetHostIdentity().ok());

  EXPECT_TRUE(sockets.everyRecordFresh);
  EXPECT_TRUE(sockets.everyBufferFresh);
  EXPECT_EQ(sockets.requestedVersions, (QList<quint16>{0x0101, 0x0101}));
  EXPECT_EQ(sockets.bufferSizes, QList<qsizetype>{256});
}

TEST(HostProbe, AcceptsVersionsFromOneOneAndAnySocketCount) {
  const quint16 versions[] = {0x0101, 0x0201, 0x0002, 0x0202};  // 1.1, 1.2, 2.0, 2.2
  const quint16 counts[] = {1, 2, 65535};
  for (quint16 version : versions) {
    for (quint16 count : counts) {
      FakeSockets sockets;
      FakeMessageBox messages;
  FakeTerminator terminator;
      sockets.startups = {{0, version, count}, {0, version, count}};
      const Result<HostIdentity> identity = HostProbe(sockets, messages, terminator).GetHostIdentity();
      ASSERT_TRUE(identity.ok()) << version << " " << count;
      EXPECT_EQ(identity->AddressList, QStringLiteral("192.168.1.20")) << version << " " << count;
      EXPECT_TRUE(messages.shown.empty()) << version << " " << count;
    }
  }
}

TEST(HostProbe, HostNameLosesEveryNulOfTheBuffer) {
  FakeSockets sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  sockets.hostName = QByteArray("ab\0cd", 5);
  const Result<HostIdentity> identity = HostProbe(sockets, messages, terminator).GetHostIdentity();
  ASSERT_TRUE(identity.ok());
  EXPECT_EQ(identity->HostName, QStringLiteral("abcd"));
  EXPECT_EQ(identity->HostName.size(), 4);
}

struct AddressCase {
  std::vector<QByteArray> addresses;
  QString expected;
};

TEST(HostProbe, WritesAddressesDottedInEntryOrderWithCrLfBetween) {
  const AddressCase cases[] = {
      {{QByteArray("\xC0\xA8\x01\x14", 4)}, QStringLiteral("192.168.1.20")},
      {{QByteArray("\xC0\xA8\x01\x14", 4), QByteArray("\x0A\x00\x00\x05", 4)},
       QStringLiteral("192.168.1.20\r\n10.0.0.5")},
      {{QByteArray("\x0A\x00\x00\x05", 4), QByteArray("\xFF\xFF\xFF\xFF", 4), QByteArray("\x7F\x00\x00\x01", 4)},
       QStringLiteral("10.0.0.5\r\n255.255.255.255\r\n127.0.0.1")},
      {{QByteArray("\x00\x00\x00\x00", 4)}, QStringLiteral("0.0.0.0")},
  };
  for (const AddressCase& c : cases) {
    FakeSockets sockets;
    FakeMessageBox messages;
  FakeTerminator terminator;
    sockets.entry = HostEntry{4, c.addresses};
    const Result<HostIdentity> identity = HostProbe(sockets, messages, terminator).GetHostIdentity();
    ASSERT_TRUE(identity.ok());
    EXPECT_EQ(identity->AddressList, c.expected);
  }
}

TEST(HostProbe, AddressLengthDecidesHowManyBytesAreWritten) {
  FakeSockets sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  sockets.entry = HostEntry{2, {QByteArray("\x0A\x14\x1E\x28", 4)}};
  const Result<HostIdentity> identity = HostProbe(sockets, messages, terminator).GetHostIdentity();
  ASSERT_TRUE(identity.ok());
  EXPECT_EQ(identity->AddressList, QStringLiteral("10.20"));
}

TEST(HostProbe, EntryWithoutAddressesGivesAnEmptyListAndStillReleases) {
  FakeSockets sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  sockets.entry = HostEntry{4, {}};
  const Result<HostIdentity> identity = HostProbe(sockets, messages, terminator).GetHostIdentity();
  ASSERT_TRUE(identity.ok());
  EXPECT_EQ(identity->HostName, QStringLiteral("korvalin-host"));
  EXPECT_TRUE(identity->AddressList.isEmpty());
  EXPECT_EQ(sockets.calls.count(QStringLiteral("Cleanup")), 1);
}

TEST(CheckSocketsStartup, LeavesTheLayerStartedAndWithoutLibraryReturnsQuietly) {
  FakeSockets sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  EXPECT_TRUE(HostProbe(sockets, messages, terminator).CheckSocketsStartup().ok());
  EXPECT_EQ(sockets.calls, Calls({"Startup"}));

  FakeSockets missing;
  missing.loaded = false;
  EXPECT_TRUE(HostProbe(missing, messages, terminator).CheckSocketsStartup().ok());
  EXPECT_TRUE(missing.calls.isEmpty());
  EXPECT_TRUE(messages.shown.empty());
}

TEST(SocketsCleanup, NamesTheLayersResultInItsMessage) {
  FakeSockets sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  sockets.cleanupResult = 10093;
  const Result<void> released = HostProbe(sockets, messages, terminator).SocketsCleanup();
  ASSERT_FALSE(released.ok());
  EXPECT_TRUE(released.error().Is(HostProbeError::ProcessEnded));
  EXPECT_EQ(messages.Prompts(), QStringList{QStringLiteral("Socket error 10093 occurred in Cleanup ")});
  EXPECT_EQ(terminator.calls, 1);

  sockets.cleanupResult = 0;
  EXPECT_TRUE(HostProbe(sockets, messages, terminator).SocketsCleanup().ok());
  EXPECT_EQ(terminator.calls, 1);
}

}  // namespace
}  // namespace korvalin

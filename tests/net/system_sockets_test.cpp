/*
 * Runs SystemSockets on the real machine: startup and cleanup, a lookup of localhost, and a whole
 * HostProbe walk on top of it. Each test makes its own SystemSockets. One FakeFatal serves as both
 * message box and terminator, so a fatal path would be recorded instead of ending the test run.
 */
#include "net/HostProbe.h"
#include "platform/Sockets.h"

#include "FakeFatal.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

TEST(SystemSockets, StartsAsVersionOneOneWithSocketsToSpare) {
  SystemSockets sockets;
  ASSERT_TRUE(sockets.IsLoaded());
  SocketsStartupRecord record;
  // Both bytes of 0x0101 are 1, one for the major and one for the minor version.
  EXPECT_EQ(sockets.Startup(0x0101, record), 0);
  EXPECT_EQ(record.wVersion, 0x0101);
  EXPECT_GE(record.iMaxSockets, 1);
  EXPECT_EQ(sockets.Cleanup(), 0);
}

TEST(SystemSockets, ResolvesLocalhostToLoopback) {
  SystemSockets sockets;
  const std::optional<HostEntry> entry = sockets.GetHostByName("localhost");
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->h_length, 4);
  ASSERT_FALSE(entry->h_addr_list.empty());
  EXPECT_EQ(entry->h_addr_list.front(), QByteArray("\x7F\x00\x00\x01", 4));
}

// The real probe on this machine: its name as the system reports it, and
// either dotted addresses or the text for a name that does not resolve.
TEST(SystemSockets, ProbeReadsThisHost) {
  SystemSockets sockets;
  FakeFatal fatal;
  const std::optional<HostIdentity> identity = HostProbe(sockets, fatal, fatal).GetHostIdentity();
  ASSERT_TRUE(identity.has_value());
  EXPECT_TRUE(fatal.prompts.isEmpty());

  // At least one address is needed for a match, so an empty list fails here; further addresses
  // must each follow a CR LF.
  const QRegularExpression addresses(QStringLiteral(R"(^\d{1,3}(\.\d{1,3}){3}(\r\n\d{1,3}(\.\d{1,3}){3})*$)"));
  if (identity->AddressList == QStringLiteral("Tesbit Edilemiyor")) {
    EXPECT_EQ(identity->HostName, identity->AddressList);
  } else {
    EXPECT_EQ(identity->HostName, QSysInfo::machineHostName());
    EXPECT_TRUE(addresses.match(identity->AddressList).hasMatch()) << identity->AddressList.toStdString();
  }
}

}  // namespace
}  // namespace korvalin

#include "net/HostProbe.h"
#include "platform/Sockets.h"

#include "PlatformFakes.h"

#include <QRegularExpression>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

using namespace korvalin::test;

// The real probe on this machine: its name as the system reports it, and
// either dotted addresses or the text for a name that does not resolve.
TEST(HostProbeOnThisHost, ReadsItsNameAndAddresses) {
  SystemSockets sockets;
  FakeMessageBox messages;
  FakeTerminator terminator;
  const Result<HostIdentity> identity = HostProbe(sockets, messages, terminator).GetHostIdentity();
  ASSERT_TRUE(identity.ok());
  EXPECT_TRUE(messages.shown.empty());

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

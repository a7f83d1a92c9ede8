#include "net/HostProbe.h"
#include "platform/HostNetwork.h"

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
  FakeMessageBox messages;
  FakeTerminator terminator;
  const std::unique_ptr<HostNetwork> network = MakeSystemHostNetwork(messages, terminator);
  const HostIdentityResult identity = HostProbe(*network).GetHostIdentity();
  ASSERT_TRUE(identity.ok());
  EXPECT_TRUE(messages.shown.empty());

  const QRegularExpression addresses(QStringLiteral(R"(^\d{1,3}(\.\d{1,3}){3}(\r\n\d{1,3}(\.\d{1,3}){3})*$)"));
  if (identity->addressList == QStringLiteral("Tesbit Edilemiyor")) {
    EXPECT_EQ(identity->hostName, identity->addressList);
  } else {
    EXPECT_EQ(identity->hostName, QSysInfo::machineHostName());
    EXPECT_TRUE(addresses.match(identity->addressList).hasMatch()) << identity->addressList.toStdString();
  }
}

}  // namespace
}  // namespace korvalin

// This platform's host network layer, on this machine.
#include "platform/HostNetwork.h"

#include "PlatformFakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvalin {
namespace {

using namespace korvalin::test;

TEST(SystemHostNetwork, NamesTheHostAndResolvesLocalhostToLoopback) {
  FakeMessageBox messages;
  FakeTerminator terminator;
  const std::unique_ptr<HostNetwork> network = MakeSystemHostNetwork(messages, terminator);

  const Result<QByteArray, HostNetworkError> name = network->Open();
  ASSERT_TRUE(name.ok()) << name.error().message.toStdString();
  EXPECT_FALSE(name->isEmpty());
  // The name must end before its terminator; a buffer handed back whole would carry zero bytes
  // into the lookup.
  EXPECT_FALSE(name->contains('\0'));

  const std::optional<std::vector<QByteArray>> addresses = network->Resolve("localhost");
  ASSERT_TRUE(addresses.has_value());
  // Loopback may stand anywhere in the list, since localhost can have several addresses.
  EXPECT_NE(std::find(addresses->begin(), addresses->end(), QByteArray("\x7F\x00\x00\x01", 4)), addresses->end());
  // Four bytes each, which rules out IPv6 addresses with their sixteen.
  for (const QByteArray& address : *addresses) EXPECT_EQ(address.size(), 4);

  EXPECT_TRUE(network->Close().ok());
  // A fatal path would leave its trace in these two fakes.
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(terminator.calls, 0);
}

}  // namespace
}  // namespace korvalin

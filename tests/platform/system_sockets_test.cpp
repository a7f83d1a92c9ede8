// The sockets layer of this platform.
#include "platform/Sockets.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

// Startup and Cleanup come as a pair: the start-up made here is released before the test ends.
TEST(SystemSockets, StartsAsVersionOneOneWithSocketsToSpare) {
  SystemSockets sockets;
  ASSERT_TRUE(sockets.IsLoaded());
  SocketsStartupRecord record;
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
  // The length 4 is given because the literal holds zero bytes; without it the array would stop
  // after the first byte.
  EXPECT_EQ(entry->h_addr_list.front(), QByteArray("\x7F\x00\x00\x01", 4));
}

}  // namespace
}  // namespace korvalin

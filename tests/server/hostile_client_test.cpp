// The server over real loopback connections while clients misbehave: idle
// sockets, heads sent a byte at a time, slow keep-alive clients, and more
// connections than the caps allow. Clients speak from several loopback
// addresses (127.0.0.x), as clients of a real network would.
#include "TestServer.h"
#include "platform/OpenFiles.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace korvalin::test {
namespace {

const std::string kHealth = "GET /saglik HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";

// Sockets closed when the test ends.
class Sockets {
public:
  ~Sockets() {
    for (const int fd : fds_) ::close(fd);
  }
  int Add(int fd) {
    if (fd >= 0) fds_.push_back(fd);
    return fd;
  }
  std::size_t Size() const { return fds_.size(); }
  const std::vector<int>& All() const { return fds_; }

private:
  std::vector<int> fds_;
};

bool Send(int fd, const std::string& bytes) {
  return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

class HostileClientTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { RaiseOpenFileLimit(); }
};

TEST_F(HostileClientTest, IdleConnectionsCostNoGoodClientItsAnswer) {
  TestServer server;
  Sockets idle;
  // 1,200 connections that never send, 200 from each of six addresses.
  for (int address = 2; address < 8; ++address) {
    const std::string from = "127.0.0." + std::to_string(address);
    for (int i = 0; i < 200; ++i) ASSERT_GE(idle.Add(Connect(server.Port(), from.c_str())), 0);
  }
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Exchange(server.Port(), kHealth).status, 200);
}

TEST_F(HostileClientTest, HeadsSentAByteAtATimeCostNoGoodClientItsAnswer) {
  TestServer server;
  Sockets slow;
  for (int i = 0; i < 200; ++i) ASSERT_GE(slow.Add(Connect(server.Port(), "127.0.0.2")), 0);
  const std::string head = "GET /saglik HTTP/1.1\r\nHost: x\r\nX-Yavas: ";
  for (std::size_t at = 0; at < 10; ++at) {
    for (const int fd : slow.All()) Send(fd, head.substr(at, 1));
    EXPECT_EQ(Exchange(server.Port(), kHealth).status, 200);
  }
}

// Clients that keep their connection and ask now and then, each within
// every limit, hold nobody up.
TEST_F(HostileClientTest, SlowKeepAliveClientsHoldNobodyUp) {
  TestServer server;
  Sockets clients;
  for (int i = 0; i < 64; ++i) ASSERT_GE(clients.Add(Connect(server.Port(), "127.0.0.3")), 0);
  const std::string ask = "GET /api/v1/plaka?q=34GMA12 HTTP/1.1\r\nHost: x\r\n\r\n";
  for (int round = 0; round < 3; ++round) {
    for (const int fd : clients.All()) ASSERT_TRUE(Send(fd, ask));
    EXPECT_EQ(Exchange(server.Port(), kHealth).status, 200);
    for (const int fd : clients.All()) {
      char reply[4096];
      const ssize_t n = ::recv(fd, reply, sizeof(reply), 0);
      ASSERT_GT(n, 12);
      EXPECT_EQ(std::string(reply, 12), "HTTP/1.1 200");
    }
  }
}

// The answer to kHealth on a connection from `from`.
RawReply AskFrom(int port, const char* from) {
  const int fd = Connect(port, from);
  if (fd < 0 || !Send(fd, kHealth)) return {};
  std::string data;
  char buffer[4096];
  ssize_t n;
  while ((n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0) data.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  return ParseReply(data);
}

TEST_F(HostileClientTest, ConnectionsPerAddressOnBothSidesOfTheCap) {
  ServerLimits limits;
  limits.maxConnectionsPerAddress = 3;
  TestServer server(limits);
  Sockets held;
  for (int i = 0; i < 2; ++i) ASSERT_GE(held.Add(Connect(server.Port(), "127.0.0.2")), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // taken in by the server
  EXPECT_EQ(AskFrom(server.Port(), "127.0.0.2").status, 200);   // the third place
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // given back

  held.Add(Connect(server.Port(), "127.0.0.2"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const RawReply refused = AskFrom(server.Port(), "127.0.0.2");  // a fourth
  EXPECT_EQ(refused.status, 503);
  EXPECT_NE(refused.body.find("en çok 3"), std::string::npos) << refused.body;
  // Another address is served meanwhile.
  EXPECT_EQ(AskFrom(server.Port(), "127.0.0.1").status, 200);
}

TEST_F(HostileClientTest, ConnectionsInAllOnBothSidesOfTheCap) {
  ServerLimits limits;
  limits.maxConnections = 2;
  TestServer server(limits);
  Sockets held;
  held.Add(Connect(server.Port(), "127.0.0.2"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(Exchange(server.Port(), kHealth).status, 200);  // the second place
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // given back
  held.Add(Connect(server.Port(), "127.0.0.3"));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const RawReply refused = Exchange(server.Port(), kHealth);
  EXPECT_EQ(refused.status, 503);
  EXPECT_TRUE(refused.closed);
  EXPECT_NE(refused.body.find("en çok 2 bağlantı"), std::string::npos) << refused.body;
}

TEST_F(HostileClientTest, AnIdleKeepAliveConnectionIsClosedQuietly) {
  ServerLimits limits;
  limits.keepAliveTimeout = std::chrono::milliseconds(300);
  TestServer server(limits);
  const int fd = Connect(server.Port());
  ASSERT_TRUE(Send(fd, "GET /saglik HTTP/1.1\r\nHost: x\r\n\r\n"));
  std::string data;
  char buffer[4096];
  ssize_t n;
  while ((n = ::recv(fd, buffer, sizeof(buffer), 0)) > 0) data.append(buffer, static_cast<std::size_t>(n));
  ::close(fd);
  EXPECT_EQ(n, 0);  // closed by the server, after one answer and nothing more
  EXPECT_EQ(ParseReply(data).status, 200);
  EXPECT_EQ(data.find("HTTP/1.1 408"), std::string::npos);
}

}  // namespace
}  // namespace korvalin::test

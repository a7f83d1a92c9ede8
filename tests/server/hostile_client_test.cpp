// The server over real loopback connections while clients misbehave: idle
// sockets, heads sent a byte at a time, slow keep-alive clients, and more
// connections than the caps allow. Clients speak from several loopback
// addresses (127.0.0.x), as clients of a real network would.
#include "TestServer.h"
#include "platform/OpenFiles.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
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

// A connection from 127.0.0.1 whose receive buffer is small, so that what
// the client has not read stays with the server.
int ConnectSmall(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const int size = 4096;
  ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// A batch of `lines` plates whose answer is long (about 200 bytes a plate).
std::string LongBatch(int lines) {
  std::string plates;
  for (int i = 0; i < lines; ++i) plates += "34 GMA " + std::to_string(10 + i % 90) + "\n";
  return "POST /api/v1/plakalar HTTP/1.1\r\nHost: x\r\nContent-Type: text/plain\r\nContent-Length: " +
         std::to_string(plates.size()) + "\r\n\r\n" + plates;
}

// Reads until the server closes, `pause` after each read of up to `bytes`.
std::string ReadSlowly(int fd, std::size_t bytes, std::chrono::milliseconds pause) {
  std::string data;
  std::vector<char> buffer(bytes);
  for (;;) {
    const ssize_t n = ::recv(fd, buffer.data(), buffer.size(), 0);
    if (n <= 0) return data;
    data.append(buffer.data(), static_cast<std::size_t>(n));
    std::this_thread::sleep_for(pause);
  }
}

// The write deadline is one for progress: a reader that keeps taking
// bytes gets answers that take it many deadlines; one that takes nothing is
// closed at the deadline. The answers (20 long batches, about 9 MB) are more
// than the system's socket buffers hold.
TEST_F(HostileClientTest, ASlowReaderGetsLongAnswersWholeAndOneThatTakesNothingIsClosed) {
  ServerLimits limits;
  limits.writeTimeout = std::chrono::milliseconds(200);
  TestServer server(limits);
  std::string requests;
  for (int i = 0; i < 20; ++i) requests += LongBatch(2000);
  requests += kHealth;

  const int slow = ConnectSmall(server.Port());
  ASSERT_TRUE(Send(slow, requests));
  const auto start = std::chrono::steady_clock::now();
  const std::string whole = ReadSlowly(slow, 64 * 1024, std::chrono::milliseconds(15));
  const auto took = std::chrono::steady_clock::now() - start;
  ::close(slow);
  EXPECT_GT(took, 3 * limits.writeTimeout);  // else the test proves nothing: the reader was not slow
  std::size_t batches = 0;
  for (std::size_t at = whole.find("\r\n0\r\n\r\n"); at != std::string::npos; at = whole.find("\r\n0\r\n\r\n", at + 1))
    ++batches;
  EXPECT_EQ(batches, 20u) << whole.size() << whole.substr(0, 600);  // each batch's last chunk
  EXPECT_NE(whole.find("\"status\":\"ok\"", whole.rfind("\r\n0\r\n\r\n")), std::string::npos);  // then the health

  const int stuck = ConnectSmall(server.Port());
  ASSERT_TRUE(Send(stuck, requests));
  std::this_thread::sleep_for(5 * limits.writeTimeout);
  const std::string part = ReadSlowly(stuck, 64 * 1024, std::chrono::milliseconds(0));
  ::close(stuck);
  EXPECT_LT(part.size(), whole.size() / 2);  // closed long before its end
}

// A stop in order: every answer due arrives, the last saying close; idle
// connections close at once; no new one is taken; the server then ends.
TEST_F(HostileClientTest, DrainingAnswersEveryRequestDueAndEnds) {
  TestServer server;
  const int idle = Connect(server.Port());
  ASSERT_GE(idle, 0);
  const int busy = ConnectSmall(server.Port());
  // 900 answers of about 19 KB: more than the system's buffers hold, so
  // that many are still due when the server is told to stop.
  std::string requests;
  for (int i = 0; i < 900; ++i) requests += "GET /api/v1/openapi.json HTTP/1.1\r\nHost: x\r\n\r\n";
  ASSERT_TRUE(Send(busy, requests));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // all read: the answers wait for the client
  server.Drain();

  char byte;
  EXPECT_EQ(::recv(idle, &byte, 1, 0), 0);  // closed without a word
  ::close(idle);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_LT(Connect(server.Port()), 0);  // no longer accepting

  const std::string answers = ReadSlowly(busy, 64 * 1024, std::chrono::milliseconds(0));
  ::close(busy);
  std::size_t count = 0;
  for (std::size_t at = answers.find("HTTP/1.1 200"); at != std::string::npos; at = answers.find("HTTP/1.1 200", at + 1))
    ++count;
  EXPECT_EQ(count, 900u) << answers.size() << answers.substr(answers.size() - std::min<std::size_t>(answers.size(), 600));
  const std::size_t last = answers.rfind("HTTP/1.1 200");
  EXPECT_NE(answers.find("Connection: close", last), std::string::npos);
  EXPECT_EQ(answers.find("Connection: close"), answers.find("Connection: close", last));
  EXPECT_TRUE(server.EndsWithin(2000));
}

TEST_F(HostileClientTest, DrainingEndsAtItsTimeWhateverIsStillOpen) {
  ServerLimits limits;
  limits.drainTimeout = std::chrono::milliseconds(300);
  TestServer server(limits);
  const int trickling = Connect(server.Port());
  ASSERT_TRUE(Send(trickling, "GET /saglik HTTP/1.1\r\nHost: x\r\n"));  // a head never finished
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const auto start = std::chrono::steady_clock::now();
  server.Drain();
  EXPECT_FALSE(server.EndsWithin(150));
  EXPECT_TRUE(server.EndsWithin(2000));
  EXPECT_GE(std::chrono::steady_clock::now() - start, limits.drainTimeout);
  ::close(trickling);
}

// One answer on a kept-alive connection: its head and as many body bytes as
// it says.
RawReply ReadOneAnswer(int fd) {
  std::string data;
  char buffer[4096];
  for (;;) {
    const RawReply reply = ParseReply(data);
    const std::size_t headEnd = data.find("\r\n\r\n");
    if (headEnd != std::string::npos &&
        data.size() - headEnd - 4 >= std::stoul("0" + Header(reply, "Content-Length")))
      return reply;
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0) return {};
    data.append(buffer, static_cast<std::size_t>(n));
  }
}

// The lame duck time: from the request to stop the health route says 503,
// yet for that time connections are taken and served as before, kept
// alive; then the drain, as without it.
TEST_F(HostileClientTest, InTheLameDuckTimeTheHealthSays503AndAllElseIsServed) {
  ServerLimits limits;
  limits.lameDuckTime = std::chrono::milliseconds(1000);
  TestServer server(limits);
  const int kept = Connect(server.Port());
  ASSERT_GE(kept, 0);
  const auto start = std::chrono::steady_clock::now();
  server.Drain();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));

  const RawReply health = Exchange(server.Port(), kHealth);  // a connection taken after the stop
  EXPECT_EQ(health.status, 503);
  EXPECT_NE(health.body.find("\"status\":\"draining\""), std::string::npos) << health.body;
  ASSERT_TRUE(Send(kept, "GET /api/v1/plaka?q=34%20GMA%2012 HTTP/1.1\r\nHost: x\r\n\r\n"));
  const RawReply plate = ReadOneAnswer(kept);
  EXPECT_EQ(plate.status, 200);
  EXPECT_EQ(Header(plate, "Connection"), "");  // kept alive
  EXPECT_FALSE(server.EndsWithin(100));

  char byte;
  EXPECT_EQ(::recv(kept, &byte, 1, 0), 0);  // idle: closed when the drain begins
  EXPECT_GE(std::chrono::steady_clock::now() - start, limits.lameDuckTime);
  ::close(kept);
  EXPECT_TRUE(server.EndsWithin(2000));
  EXPECT_LT(Connect(server.Port()), 0);
}

// With no cap per address (a server behind a proxy), one address may hold
// more connections than the default cap.
TEST_F(HostileClientTest, NoCapPerAddressWhenItIsZero) {
  ServerLimits limits;
  limits.maxConnectionsPerAddress = 0;
  TestServer server(limits);
  Sockets held;
  for (int i = 0; i < 300; ++i) ASSERT_GE(held.Add(Connect(server.Port(), "127.0.0.2")), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(AskFrom(server.Port(), "127.0.0.2").status, 200);
}

}  // namespace
}  // namespace korvalin::test

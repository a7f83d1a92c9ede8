/*
 * Runs the real HTTP server on a background thread and talks to it through plain blocking sockets.
 * The constructor binds before it starts the thread, so the port is settled when a test asks for
 * it. A client connects, sends its bytes and collects whatever comes back until the server closes
 * or the time is up, and the bytes are then parsed into a reply.
 */
#include "TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace korvalin::test {

TestServer::TestServer(ServerLimits limits, std::string allowedOrigin)
    : api_(limits, std::move(allowedOrigin)), server_(api_.api(), limits) {
  if (!server_.Bind("127.0.0.1", 0)) throw std::runtime_error("no loopback port to bind");
  thread_ = std::thread([this] {
    server_.Serve();
    // Set once Serve has returned; EndsWithin polls it from the test's thread.
    ended_ = true;
  });
}

bool TestServer::EndsWithin(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!ended_ && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ended_;
}

TestServer::~TestServer() {
  // Stop has to come first: join waits for Serve to return.
  server_.Stop();
  thread_.join();
}

int Connect(int port, const char* from) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  ::inet_pton(AF_INET, from, &local.sin_addr);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The local port is left at 0, so the system picks a free one at the chosen address.
  if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof(local)) != 0 ||
      ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

RawReply Exchange(int port, const std::string& request, int timeoutMs) {
  const int fd = Connect(port);
  if (fd < 0) return {};
  std::size_t sent = 0;
  while (sent < request.size()) {
    // Without MSG_NOSIGNAL, writing to a closed connection would raise SIGPIPE and end the test
    // program.
    const ssize_t n = ::send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may answer and close before it has read everything
    sent += static_cast<std::size_t>(n);
  }
  std::string data;
  bool closed = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    // One deadline covers all reads, so a trickling answer cannot extend it.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd entry{fd, POLLIN, 0};
    if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[8192];
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0) {
      // An orderly close and a reset both count as closed; a timeout does not.
      closed = true;
      break;
    }
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  RawReply reply = ParseReply(data);
  reply.closed = closed;
  return reply;
}

}  // namespace korvalin::test

#include "server/HttpServer.h"

#include "server/Api.h"
#include "server/RequestProgress.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace korvalin {

namespace {

thread_local RequestProgress* currentProgress = nullptr;
// Set on the thread that turns away connections past the cap.
thread_local bool turningAway = false;

using Clock = std::chrono::steady_clock;

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60000));
}

bool WaitFor(int fd, short events, int timeoutMs) {
  pollfd entry{fd, events, 0};
  int result;
  do {
    result = ::poll(&entry, 1, timeoutMs);
  } while (result < 0 && errno == EINTR);
  return result > 0 && (entry.revents & (events | POLLHUP | POLLERR));
}

void AddressOf(int fd, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof(address);
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? ::getpeername(fd, raw, &length) : ::getsockname(fd, raw, &length)) != 0) return;
  std::array<char, NI_MAXHOST> host{};
  std::array<char, NI_MAXSERV> service{};
  if (::getnameinfo(raw, length, host.data(), host.size(), service.data(), service.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host.data();
    port = std::atoi(service.data());
  }
}

// One client connection as the library's parser reads it: buffered, and
// bounded per request by a deadline and, for the head, a byte budget.
class ConnectionStream final : public httplib::Stream {
public:
  ConnectionStream(int fd, const ServerLimits& limits) : fd_(fd), limits_(limits) {}

  // Waits up to the keep-alive time for the next request to begin.
  bool WaitForRequest() {
    return buffered() > 0 || WaitFor(fd_, POLLIN, static_cast<int>(limits_.keepAliveTimeout.count()));
  }

  void BeginRequest(RequestProgress& progress) {
    progress_ = &progress;
    deadline_ = Clock::now() + limits_.headTimeout;
    // Request line (the library answers 414 past 8 KiB) and headers, with
    // room for the line ends.
    budget_ = 8192 + limits_.maxHeaderBytes + 1024;
  }

  // The head has been read: the body gets its own time and the library's
  // body limit.
  void BeginBody() {
    progress_->headComplete = true;
    deadline_ = Clock::now() + limits_.bodyTimeout;
    budget_ = SIZE_MAX;
  }

  bool is_readable() const override {
    return buffered() > 0 || WaitFor(fd_, POLLIN, MillisecondsUntil(deadline_));
  }
  bool is_writable() const override {
    return WaitFor(fd_, POLLOUT, static_cast<int>(limits_.writeTimeout.count()));
  }

  ssize_t read(char* ptr, size_t size) override {
    if (budget_ == 0) {
      if (progress_) progress_->headTooLarge = true;
      return -1;
    }
    if (buffered() == 0 && !Fill()) return -1;
    const size_t n = std::min({size, buffered(), budget_});
    std::copy_n(buffer_.data() + begin_, n, ptr);
    begin_ += n;
    if (budget_ != SIZE_MAX) budget_ -= n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t sent;
    do {
      sent = ::send(fd_, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(fd_, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(fd_, false, ip, port); }
  socket_t socket() const override { return fd_; }

private:
  size_t buffered() const { return end_ - begin_; }

  bool Fill() {
    if (!WaitFor(fd_, POLLIN, MillisecondsUntil(deadline_))) {
      if (progress_ && Clock::now() >= deadline_) progress_->timedOut = true;
      return false;
    }
    ssize_t n;
    do {
      n = ::recv(fd_, buffer_.data(), buffer_.size(), 0);
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return false;
    begin_ = 0;
    end_ = static_cast<size_t>(n);
    return true;
  }

  int fd_;
  const ServerLimits& limits_;
  RequestProgress* progress_ = nullptr;
  Clock::time_point deadline_ = Clock::now();
  size_t budget_ = 0;
  std::array<char, 4096> buffer_{};
  size_t begin_ = 0;
  size_t end_ = 0;
};

// A fixed set of workers and a bounded count of connections. A connection
// past the cap goes to one extra thread that answers 503 and closes it, so
// the accepting thread never blocks and a flood costs no more workers.
class BoundedPool final : public httplib::TaskQueue {
public:
  BoundedPool(size_t workers, size_t cap) : cap_(cap) {
    for (size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(false); });
    threads_.emplace_back([this] { Work(true); });
  }

  void enqueue(std::function<void()> fn) override {
    {
      std::lock_guard lock(mutex_);
      if (open_ < cap_) {
        ++open_;
        jobs_.push_back(std::move(fn));
      } else {
        refused_.push_back(std::move(fn));
      }
    }
    wake_.notify_all();
  }

  void shutdown() override {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

private:
  void Work(bool refusing) {
    turningAway = refusing;
    for (;;) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex_);
        std::deque<std::function<void()>>& queue = refusing ? refused_ : jobs_;
        wake_.wait(lock, [&] { return stopping_ || !queue.empty(); });
        if (queue.empty()) return;  // stopping, and nothing left
        job = std::move(queue.front());
        queue.pop_front();
      }
      job();
      if (!refusing) {
        std::lock_guard lock(mutex_);
        --open_;
      }
    }
  }

  const size_t cap_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::deque<std::function<void()>> refused_;
  size_t open_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

class LimitedServer final : public httplib::Server {
public:
  explicit LimitedServer(const ServerLimits& limits) : limits_(limits) {
    new_task_queue = [this] { return new BoundedPool(limits_.workers, limits_.maxConnections); };
    // The library's default also sets SO_REUSEPORT, which would let a second
    // copy share the port silently; a port in use must be an error.
    set_socket_options([](socket_t sock) {
      const int yes = 1;
      ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    // Advertised in the Keep-Alive header; Serve() keeps to them.
    set_keep_alive_max_count(limits_.keepAliveRequests);
    set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(limits_.keepAliveTimeout).count());
  }

  // The library listens with a backlog of 5: a burst of new connections
  // would overflow it and wait for the client's SYN to be sent again (1 s
  // and more). Listening again on the bound socket widens it.
  void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

private:
  bool process_and_close_socket(socket_t sock) override {
    if (turningAway) {
      TurnAway(sock);
      Linger(sock, std::chrono::milliseconds(0));  // this thread must not wait on anyone
    } else if (Serve(sock)) {
      Linger(sock, std::chrono::milliseconds(1000));
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
  }

  // Closing a socket with unread bytes resets the connection, and the client
  // may lose the answer just sent: the answer is finished first, and what
  // the client still sends is read and dropped for a moment.
  static void Linger(int sock, std::chrono::milliseconds time) {
    ::shutdown(sock, SHUT_WR);
    const auto until = Clock::now() + time;
    std::array<char, 4096> sink{};
    std::size_t dropped = 0;
    while (dropped < 256 * 1024 && WaitFor(sock, POLLIN, MillisecondsUntil(until))) {
      const ssize_t n = ::recv(sock, sink.data(), sink.size(), 0);
      if (n <= 0) break;
      dropped += static_cast<std::size_t>(n);
    }
  }

  // Serves requests until the connection ends; true when it ends with bytes
  // of the client's left unread.
  bool Serve(int sock) {
    // The library writes an answer's head and body separately: without this,
    // Nagle's algorithm holds the body back until the client acknowledges
    // the head, some 40 ms with delayed acknowledgements.
    const int yes = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    ConnectionStream stream(sock, limits_);
    for (size_t served = 0; served < limits_.keepAliveRequests && is_running(); ++served) {
      if (!stream.WaitForRequest()) break;
      RequestProgress progress;
      stream.BeginRequest(progress);
      currentProgress = &progress;
      bool closedByClient = false;
      const bool last = served + 1 == limits_.keepAliveRequests;
      const bool answered = process_request(stream, last, closedByClient,
                                            [&](httplib::Request&) { stream.BeginBody(); });
      currentProgress = nullptr;
      // A request whose head was not read whole leaves the connection at an
      // unknown place: it is closed after the answer.
      if (!answered || closedByClient) return false;
      if (!progress.headComplete || progress.closeAfter) return true;
    }
    return false;
  }

  // Past the connection cap: a short answer, without reading the request.
  void TurnAway(int sock) {
    const std::string body = Api::ErrorJson("busy", "Sunucu şu an çok meşgul; biraz sonra yeniden deneyin.");
    const std::string answer = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json; charset=utf-8\r\n"
                               "Retry-After: 1\r\nConnection: close\r\nContent-Length: " +
                               std::to_string(body.size()) + "\r\n\r\n" + body;
    if (WaitFor(sock, POLLOUT, 1000)) (void)::send(sock, answer.data(), answer.size(), MSG_NOSIGNAL);
  }

  const ServerLimits& limits_;
};

}  // namespace

RequestProgress* CurrentRequestProgress() {
  return currentProgress;
}

void SetCurrentRequestProgress(RequestProgress* progress) {
  currentProgress = progress;
}

class HttpServer::Impl {
public:
  Impl(const Api& api, ServerLimits limits) : limits(limits), server(this->limits) {
    api.Install(server);
  }
  ServerLimits limits;
  LimitedServer server;
  int port = 0;
};

HttpServer::HttpServer(const Api& api, ServerLimits limits) : impl_(std::make_unique<Impl>(api, limits)) {}

HttpServer::~HttpServer() = default;

bool HttpServer::Bind(const std::string& address, int port) {
  const bool bound = port == 0 ? (port = impl_->server.bind_to_any_port(address)) > 0
                               : impl_->server.bind_to_port(address, port);
  if (!bound) return false;
  impl_->port = port;
  impl_->server.WidenBacklog();
  return true;
}

int HttpServer::Port() const {
  return impl_->port;
}

bool HttpServer::Serve() {
  return impl_->server.listen_after_bind();
}

void HttpServer::Stop() {
  impl_->server.stop();
}

}  // namespace korvalin

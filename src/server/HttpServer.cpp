#include "server/HttpServer.h"

#include "server/Api.h"
#include "server/HttpExchange.h"
#include "server/RequestLog.h"
#include "platform/Processors.h"
#include "platform/SocketOptions.h"

#include <QCoreApplication>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>

#include <array>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace korvalin {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using boost::system::error_code;

namespace {

// How long, and how much, a closing connection's late bytes are read and
// dropped: closing with bytes unread would reset the connection, and the
// client could lose the answer just sent.
constexpr std::chrono::milliseconds kLingerTime{1000};
constexpr std::size_t kLingerBytes = 256 * 1024;
// A refused connection hears its 503 within this.
constexpr std::chrono::milliseconds kRefusalTime{1000};
// Bytes read from a socket at a time.
constexpr std::size_t kReadBytes = 64 * 1024;
// A connection between requests keeps buffers up to this size for the next
// one; larger ones are given back.
constexpr std::size_t kKeptBufferBytes = 8 * 1024;

// The buffer each thread that runs connections reads into: owned by the
// server, pointed to by each of its threads (a plain pointer, so that no
// thread-exit destructor touches it), so an idle connection holds none and
// a read costs no allocation.
thread_local char* readBuffer = nullptr;
// What a connection may still read of its client's requests when the
// server begins to stop.
constexpr std::size_t kDrainReadBytes = 1024 * 1024;
// Accepting pauses this long when the process is out of descriptors.
constexpr std::chrono::milliseconds kAcceptPause{50};

// What a new connection may do.
enum class Admission { Serve, Refuse, Drop };

class Connection;

// Open connections, in all and by client address, and the connections
// themselves, for telling them that the server stops.
class ConnectionCounts {
public:
  explicit ConnectionCounts(const ServerLimits& limits) : limits_(limits) {}

  // `perAddress`: set when the address's own cap refused it.
  Admission Admit(const std::string& address, bool& perAddress) {
    std::lock_guard lock(mutex_);
    std::size_t& fromAddress = byAddress_[address];
    perAddress = limits_.maxConnectionsPerAddress > 0 && fromAddress >= limits_.maxConnectionsPerAddress;
    if (!perAddress && open_ < limits_.maxConnections) {
      ++open_;
      ++fromAddress;
      return Admission::Serve;
    }
    if (fromAddress == 0) byAddress_.erase(address);
    if (refusing_ < limits_.turnAwayConnections) {
      ++refusing_;
      return Admission::Refuse;
    }
    return Admission::Drop;
  }

  void Track(const std::shared_ptr<Connection>& connection) {
    std::lock_guard lock(mutex_);
    live_.emplace(connection.get(), connection);
  }

  void Release(const std::string& address, Admission admission, Connection* connection) {
    std::function<void()> empty;
    {
      std::lock_guard lock(mutex_);
      live_.erase(connection);
      if (admission == Admission::Refuse) {
        --refusing_;
      } else if (admission == Admission::Serve) {
        --open_;
        const auto entry = byAddress_.find(address);
        if (entry != byAddress_.end() && --entry->second == 0) byAddress_.erase(entry);
      }
      if (live_.empty()) empty = std::move(whenEmpty_);
    }
    if (empty) empty();
  }

  std::vector<std::shared_ptr<Connection>> Live() {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Connection>> connections;
    for (const auto& [key, weak] : live_)
      if (std::shared_ptr<Connection> connection = weak.lock()) connections.push_back(std::move(connection));
    return connections;
  }

  // Forgets a WhenEmpty call: its server is going away.
  void ForgetWhenEmpty() {
    std::lock_guard lock(mutex_);
    whenEmpty_ = nullptr;
  }

  // Calls `done` once no connection is open: now, or when the last closes.
  void WhenEmpty(std::function<void()> done) {
    {
      std::lock_guard lock(mutex_);
      if (!live_.empty()) {
        whenEmpty_ = std::move(done);
        return;
      }
    }
    done();
  }

private:
  const ServerLimits& limits_;
  std::mutex mutex_;
  std::size_t open_ = 0;
  std::size_t refusing_ = 0;
  std::unordered_map<std::string, std::size_t> byAddress_;
  std::unordered_map<Connection*, std::weak_ptr<Connection>> live_;
  std::function<void()> whenEmpty_;
};

// One connection. Waits for the socket to be readable and reads what is
// there into the buffer of the thread it runs on, so that an idle
// connection holds none; answers go out as soon as a request is complete,
// and the next request is read only once the answers due are taken (the
// exchange bounds them). One timer keeps the deadline of whatever the
// connection waits for.
class Connection : public std::enable_shared_from_this<Connection> {
public:
  Connection(tcp::socket socket, const Api& api, const ServerLimits& limits, ConnectionCounts& counts,
             std::string address, Admission admission, ServerWatchers watchers)
      : socket_(std::move(socket)),
        timer_(socket_.get_executor()),
        exchange_(api, limits),
        limits_(limits),
        counts_(counts),
        address_(std::move(address)),
        admission_(admission),
        watchers_(watchers) {
    if (watchers_.metrics) watchers_.metrics->ConnectionOpened();
    if (watchers_.log || watchers_.metrics)
      exchange_.SetObserver([this](AnswerRecord& record) {
        record.client = address_;
        record.seconds = std::chrono::duration<double>(Clock::now() - readAt_).count();
        if (watchers_.log) watchers_.log->Record(record);
        if (watchers_.metrics) watchers_.metrics->Answered(record);
      }, watchers_.log && watchers_.log->WantsTargets());
  }

  ~Connection() {
    if (watchers_.metrics) watchers_.metrics->ConnectionClosed();
    counts_.Release(address_, admission_, this);
  }

  tcp::socket::executor_type Executor() { return socket_.get_executor(); }

  void Start(bool refusedPerAddress) {
    error_code ignored;
    socket_.non_blocking(true, ignored);
    socket_.set_option(tcp::no_delay(true), ignored);
    ArmTimer();
    if (admission_ == Admission::Refuse) {
      exchange_.Refuse(refusedPerAddress);
      SetDeadline(kRefusalTime);
      Flush();
      return;
    }
    SetDeadline(limits_.headTimeout);  // the first request, from the first byte
    WaitForBytes();
  }

  // The server is stopping: the requests the client has sent so far are
  // answered, an idle connection closes now. Runs on the connection's
  // strand.
  void Drain() {
    if (state_ == State::Closed || state_ == State::Lingering) return;
    if (state_ == State::Writing) {
      ReadArrived();  // answered once what is being written has gone
      exchange_.Drain();
      return;
    }
    // The wait for bytes ends, and OnReadable goes on from there.
    draining_ = true;
    error_code ignored;
    socket_.cancel(ignored);
  }

private:
  enum class State { Reading, Writing, Lingering, Closed };

  void SetDeadline(std::chrono::milliseconds time) {
    deadline_ = Clock::now() + time;
    // The pending wait ends at its own time and waits again until the
    // deadline; only a deadline earlier than that needs a new wait.
    if (deadline_ < timer_.expiry()) ArmTimer();
  }

  void ArmTimer() {
    timer_.expires_at(deadline_ == Clock::time_point() ? Clock::now() + limits_.headTimeout : deadline_);
    timer_.async_wait([self = shared_from_this()](error_code error) {
      if (!error) self->OnTimer();
    });
  }

  void OnTimer() {
    if (state_ == State::Closed) return;
    if (Clock::now() < deadline_) {
      ArmTimer();
      return;
    }
    if (state_ == State::Writing && ClientTookSome()) {
      SetDeadline(limits_.writeTimeout);
      ArmTimer();
      return;
    }
    if (state_ != State::Reading) {
      Close();  // a client that takes no answer, or lingers too long
      return;
    }
    timedOut_ = true;
    error_code ignored;
    socket_.cancel(ignored);  // the wait for bytes ends, and reports the time out
  }

  // Whether the client has taken some of what the system holds for it
  // since the last look. The system reports the socket writable only once
  // much of its buffer is free (half of it, on Linux): a reader that keeps
  // taking a little at a time would otherwise seem to take nothing.
  bool ClientTookSome() {
    const std::optional<std::size_t> left = BytesNotYetTaken(static_cast<std::intptr_t>(socket_.native_handle()));
    if (!left) return false;
    const bool took = *left < heldForClient_;
    heldForClient_ = *left;
    return took;
  }

  void WaitForBytes() {
    state_ = State::Reading;
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) { self->OnReadable(error); });
  }

  void OnReadable(error_code error) {
    if (state_ == State::Closed) return;
    if (draining_) {
      draining_ = false;
      ReadArrived();
      exchange_.Drain();
      Flush();
      return;
    }
    if (timedOut_) {
      timedOut_ = false;
      exchange_.TimedOut();
    } else if (error) {
      Close();
      return;
    } else {
      const HttpExchange::Phase before = exchange_.CurrentPhase();
      readAt_ = Clock::now();
      if (!ReadAvailable()) return;
      UpdateDeadline(before);
    }
    Flush();
  }

  // Reads what the socket holds into the exchange; false when the
  // connection failed and was closed.
  bool ReadAvailable() {
    const asio::mutable_buffer buffer(readBuffer, kReadBytes);
    for (;;) {
      error_code error;
      const std::size_t n = socket_.read_some(buffer, error);
      if (error == asio::error::would_block || error == asio::error::try_again) return true;
      if (error == asio::error::eof) {
        exchange_.Ended();
        return true;
      }
      if (error) {
        Close();
        return false;
      }
      exchange_.Received(std::string_view(readBuffer, n));
      // Answers go out before more is read: a client that sends without
      // reading cannot make them pile up.
      if (n < kReadBytes || exchange_.Closing() || !exchange_.Output().empty()) return true;
    }
  }

  // Reads what the client has sent so far, whatever answers are due (the
  // server is stopping: these requests were made before it stopped).
  void ReadArrived() {
    const asio::mutable_buffer buffer(readBuffer, kReadBytes);
    for (std::size_t total = 0; total < kDrainReadBytes && !exchange_.Closing();) {
      error_code error;
      const std::size_t n = socket_.read_some(buffer, error);
      if (error == asio::error::eof) exchange_.Ended();
      if (error) return;  // nothing more has arrived, or the connection failed
      exchange_.Received(std::string_view(readBuffer, n));
      total += n;
    }
  }

  // A new phase gets its own time; within a phase the deadline stands, so
  // that a client cannot stretch a request by sending a byte at a time. The
  // first request's head has the time from the connection's start.
  void UpdateDeadline(HttpExchange::Phase before) {
    const HttpExchange::Phase now = exchange_.CurrentPhase();
    const std::size_t answered = exchange_.Answered();
    if (now == before && answered == answeredAtDeadline_) return;
    const bool firstHeadBegun = answered == 0 && before == HttpExchange::Phase::Idle && now == HttpExchange::Phase::Head;
    answeredAtDeadline_ = answered;
    if (firstHeadBegun) return;
    switch (now) {
      case HttpExchange::Phase::Idle: SetDeadline(limits_.keepAliveTimeout); break;
      case HttpExchange::Phase::Head: SetDeadline(limits_.headTimeout); break;
      case HttpExchange::Phase::Body: SetDeadline(limits_.bodyTimeout); break;
    }
  }

  // Sends what the exchange has to say, and what it forms as the client
  // takes it, then reads on, or closes.
  void Flush() {
    for (;;) {
      std::string& output = exchange_.Output();
      if (output.empty()) {
        exchange_.Taken();
        if (output.empty()) break;
      }
      error_code error;
      const std::size_t sent = socket_.write_some(asio::buffer(output), error);
      if (error == asio::error::would_block || error == asio::error::try_again) {
        // The client reads slowly: the rest goes when it can take it. Each
        // time it takes some, it has the write time again.
        state_ = State::Writing;
        SetDeadline(limits_.writeTimeout);
        ClientTookSome();  // what the system holds now, to tell progress by
        socket_.async_wait(tcp::socket::wait_write, [self = shared_from_this()](error_code waitError) {
          if (self->state_ == State::Closed) return;
          if (waitError) {
            self->Close();
            return;
          }
          self->Flush();
        });
        return;
      }
      if (error) {
        Close();
        return;
      }
      output.erase(0, sent);
      if (state_ == State::Writing) SetDeadline(limits_.writeTimeout);
    }
    AfterWrite();
  }

  void AfterWrite() {
    if (exchange_.Output().capacity() > kKeptBufferBytes) std::string().swap(exchange_.Output());
    if (exchange_.Closing()) {
      Linger();
      return;
    }
    if (state_ == State::Writing) {
      state_ = State::Reading;
      SetDeadline(limits_.keepAliveTimeout);
    }
    WaitForBytes();
  }

  void Linger() {
    state_ = State::Lingering;
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    SetDeadline(kLingerTime);
    DropLateBytes();
  }

  void DropLateBytes() {
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
      if (self->state_ == State::Closed) return;
      if (error) {
        self->Close();
        return;
      }
      for (;;) {
        error_code readError;
        const std::size_t n = self->socket_.read_some(asio::buffer(readBuffer, kReadBytes), readError);
        if (readError == asio::error::would_block || readError == asio::error::try_again) break;
        self->dropped_ += n;
        if (readError || self->dropped_ >= kLingerBytes) {
          self->Close();
          return;
        }
      }
      self->DropLateBytes();
    });
  }

  void Close() {
    state_ = State::Closed;
    error_code ignored;
    timer_.cancel();
    socket_.close(ignored);
  }

  tcp::socket socket_;
  asio::steady_timer timer_;
  HttpExchange exchange_;
  const ServerLimits& limits_;
  ConnectionCounts& counts_;
  const std::string address_;
  const Admission admission_;
  const ServerWatchers watchers_;
  Clock::time_point readAt_ = Clock::now();  // when the bytes of the request being answered came
  State state_ = State::Reading;
  Clock::time_point deadline_{};
  std::size_t answeredAtDeadline_ = 0;
  bool timedOut_ = false;
  bool draining_ = false;  // the server is stopping: the wait for bytes was cut short for it
  std::size_t heldForClient_ = 0;  // bytes sent and not yet taken, at the last look
  std::size_t dropped_ = 0;
};

// A text for the person who started the server, in their language.
std::string Text(const char* text) {
  return QCoreApplication::translate("korvalin::HttpServer", text).toStdString();
}

// Why an address cannot be listened on, in the program's words for the
// common cases (the system's own text is English on Linux, and only a
// number under Wine).
std::string BindFailure(const error_code& code) {
  if (code == asio::error::address_in_use) return Text(QT_TRANSLATE_NOOP("korvalin::HttpServer", "adres kullanımda"));
  if (code == asio::error::access_denied)
    return Text(QT_TRANSLATE_NOOP("korvalin::HttpServer", "izin yok (1024'ten küçük kapılar yönetici ister)"));
  if (code == asio::error::address_family_not_supported)
    return Text(QT_TRANSLATE_NOOP("korvalin::HttpServer", "bu adres türü desteklenmiyor"));
  if (code == boost::system::errc::address_not_available)
    return Text(QT_TRANSLATE_NOOP("korvalin::HttpServer", "bu adres bu makinede yok"));
  return code.message();
}

}  // namespace

class HttpServer::Impl {
public:
  Impl(const Api& api, ServerLimits limits, ServerWatchers watchers)
      : api(api),
        limits(limits),
        watchers(watchers),
        counts(this->limits),
        acceptor(asio::make_strand(context)),
        pause(acceptor.get_executor()),
        lameDuck(acceptor.get_executor()),
        drainTime(acceptor.get_executor()) {}

  // Connections still open when the server ends (after the drain's time)
  // go with the context; none of them may call back into a server half
  // taken apart.
  ~Impl() { counts.ForgetWhenEmpty(); }

  void Accept() {
    acceptor.async_accept(asio::make_strand(context), [this](error_code error, tcp::socket socket) {
      if (!error && draining) {
        // Taken just as the server began to stop: served as the others are.
        if (const std::shared_ptr<Connection> connection = Admit(std::move(socket)))
          asio::post(connection->Executor(), [connection] { connection->Drain(); });
        return;
      }
      if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
      if (error) {
        // Out of descriptors, or a connection reset before it was taken:
        // wait a moment rather than spin.
        pause.expires_after(kAcceptPause);
        pause.async_wait([this](error_code pauseError) {
          if (!pauseError && acceptor.is_open()) Accept();
        });
        return;
      }
      Admit(std::move(socket));
      Accept();
    });
  }

  std::shared_ptr<Connection> Admit(tcp::socket socket) {
    error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return nullptr;  // gone already
    std::string address = peer.address().to_string();
    bool perAddress = false;
    const Admission admission = counts.Admit(address, perAddress);
    if (admission == Admission::Drop) return nullptr;  // closed as it goes out of scope
    auto connection =
        std::make_shared<Connection>(std::move(socket), api, limits, counts, std::move(address), admission, watchers);
    counts.Track(connection);
    // Everything of a connection happens on its own strand, its start too.
    asio::dispatch(connection->Executor(), [connection, perAddress] { connection->Start(perAddress); });
    return connection;
  }

  // Runs on the acceptor's strand, as Accept and Admit do.
  void Drain() {
    if (stopping) return;
    stopping = true;
    api.BeginDraining();  // the health route says 503 from now
    if (limits.lameDuckTime <= std::chrono::milliseconds::zero()) {
      CloseAndDrain();
      return;
    }
    // Serving on as before, so that a load balancer sees the 503 before
    // connections are refused.
    lameDuck.expires_after(limits.lameDuckTime);
    lameDuck.async_wait([this](error_code error) {
      if (!error) CloseAndDrain();
    });
  }

  void CloseAndDrain() {
    draining = true;
    // Connections the system has already taken in wait in its queue with
    // their requests: they are served too, then no more are taken.
    error_code ignored;
    acceptor.non_blocking(true, ignored);
    for (;;) {
      tcp::socket socket(asio::make_strand(context));
      error_code error;
      acceptor.accept(socket, error);
      if (error) break;
      Admit(std::move(socket));
    }
    acceptor.close(ignored);
    pause.cancel();
    drainTime.expires_after(limits.drainTimeout);
    drainTime.async_wait([this](error_code error) {
      if (!error) context.stop();  // what is still open is closed as the server ends
    });
    for (const std::shared_ptr<Connection>& connection : counts.Live())
      asio::post(connection->Executor(), [connection] { connection->Drain(); });
    // Once the last connection has closed, nothing is left to wait for.
    counts.WhenEmpty([this] { asio::post(acceptor.get_executor(), [this] { drainTime.cancel(); }); });
  }

  const Api& api;
  ServerLimits limits;
  ServerWatchers watchers;
  ConnectionCounts counts;
  asio::io_context context;
  tcp::acceptor acceptor;
  asio::steady_timer pause;
  asio::steady_timer lameDuck;
  asio::steady_timer drainTime;
  bool stopping = false;  // asked to stop: the lame duck time, then the drain
  bool draining = false;  // the listener closed, the connections told
  int port = 0;
};

HttpServer::HttpServer(const Api& api, ServerLimits limits, ServerWatchers watchers)
    : impl_(std::make_unique<Impl>(api, limits, watchers)) {}

HttpServer::~HttpServer() = default;

bool HttpServer::Bind(const std::string& address, int port, std::string* error) {
  const auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  error_code code;
  const asio::ip::address ip = asio::ip::make_address(address, code);
  if (code) return fail(Text(QT_TRANSLATE_NOOP("korvalin::HttpServer", "bir IP adresi değil")));
  const tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
  tcp::acceptor& acceptor = impl_->acceptor;
  acceptor.open(endpoint.protocol(), code);
  if (code) return fail(BindFailure(code));
  AllowRebindingWhileOldConnectionsClose(acceptor.native_handle());
  acceptor.bind(endpoint, code);
  if (!code) acceptor.listen(asio::socket_base::max_listen_connections, code);
  if (code) {
    const std::string why = BindFailure(code);
    acceptor.close(code);
    return fail(why);
  }
  impl_->port = acceptor.local_endpoint(code).port();
  return true;
}

int HttpServer::Port() const {
  return impl_->port;
}

bool HttpServer::Serve(std::string* error) {
  if (!impl_->acceptor.is_open()) return false;
  asio::post(impl_->acceptor.get_executor(), [this] { impl_->Accept(); });
  const std::size_t threads = impl_->limits.threads == 0 ? UsableProcessors() : impl_->limits.threads;
  std::vector<std::unique_ptr<char[]>> buffers(threads);
  for (std::unique_ptr<char[]>& buffer : buffers) buffer.reset(new char[kReadBytes]);
  std::vector<std::thread> others;
  try {
    for (std::size_t i = 1; i < threads; ++i)
      others.emplace_back([this, buffer = buffers[i].get()] {
        readBuffer = buffer;
        impl_->context.run();
      });
  } catch (const std::system_error& failure) {
    // Fewer threads than asked for would serve, but not as the operator set
    // it up: say so and stop.
    if (error)
      *error = QCoreApplication::translate("korvalin::HttpServer", "iş parçacığı başlatılamadı: %1")
                   .arg(QString::fromLocal8Bit(failure.what()))
                   .toStdString();
    impl_->context.stop();
    for (std::thread& thread : others) thread.join();
    return false;
  }
  readBuffer = buffers[0].get();
  impl_->context.run();
  for (std::thread& thread : others) thread.join();
  readBuffer = nullptr;
  return true;
}

void HttpServer::Drain() {
  asio::post(impl_->acceptor.get_executor(), [this] { impl_->Drain(); });
}

void HttpServer::Stop() {
  asio::post(impl_->acceptor.get_executor(), [this] {
    error_code ignored;
    impl_->acceptor.close(ignored);
  });
  impl_->context.stop();
}

}  // namespace korvalin

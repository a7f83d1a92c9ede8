#pragma once

#include "common/ByteSink.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace korvalin {

// One answered request, as the engine saw it.
struct AnswerRecord {
  std::string_view client;  // the client's address
  std::string_view method;
  std::string_view target;  // as sent, query included
  std::string_view route;   // the route it reached ("-" for none), never the query; a name
                            // of the server's own, which lives as long as the program
  int status = 0;
  std::size_t bytes = 0;    // of the answer as sent, head included
  double seconds = 0;       // from the request's head to the answer's end
  std::string_view error;   // the error code of a refusal, else empty
  std::string_view limit;   // the limit a refusal names (ServerLimits), else empty
};

// What the access log says of a request.
enum class LogTargets {
  Off,     // nothing
  Routes,  // the route only: the plate asked is personal data
  Whole,   // the whole target, the plate included
};

// The access log: one JSON object a line for each request, written by a
// thread of its own so that a slow reader of the log (a full pipe, a busy
// journal) never holds up an answer. Lines that find the queue full are
// dropped and counted.
class AccessLog {
public:
  AccessLog(ByteSink& out, LogTargets targets);
  ~AccessLog();
  // Starts the thread that writes the lines (those recorded before wait
  // for it). Separate from construction so that a program can first decide
  // which of its threads take signals.
  void Start();
  AccessLog(const AccessLog&) = delete;
  AccessLog& operator=(const AccessLog&) = delete;

  void Record(const AnswerRecord& record);
  std::size_t Dropped() const { return dropped_; }

  // Whether the lines name the whole target.
  bool WantsTargets() const { return targets_ == LogTargets::Whole; }

  // The line for `record`, time given: {"time":"2027-01-03T13:25:01.123Z",...}.
  static std::string Line(const AnswerRecord& record, std::chrono::system_clock::time_point time, LogTargets targets);
  static void AppendLine(std::string& out, const AnswerRecord& record, std::chrono::system_clock::time_point time,
                         LogTargets targets);

private:
  void Run();

  ByteSink& out_;
  const LogTargets targets_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::string pending_;  // lines recorded, not yet written
  bool stopping_ = false;
  std::atomic<std::size_t> dropped_{0};
  std::thread writer_;
};

// Counters in Prometheus's text format: requests by route and status, their
// durations, open connections, refusals by limit, plate answers by outcome,
// and what the program is. Safe to update from every thread at once.
class ServerMetrics {
public:
  void Answered(const AnswerRecord& record);
  void ConnectionOpened() { ++openConnections_; }
  void ConnectionClosed() { --openConnections_; }
  void CountOutcome(std::string_view outcome);
  void SetDroppedLogLines(const AccessLog* log) { log_ = log; }

  // The text exposition (version 0.0.4).
  std::string Text() const;

private:
  static constexpr std::array<double, 10> kBuckets{0.0001, 0.00025, 0.0005, 0.001, 0.0025,
                                                   0.005,  0.01,    0.05,   0.25,  1.0};
  struct Latency {
    std::array<std::size_t, kBuckets.size()> buckets{};
    std::size_t count = 0;
    double sum = 0;
  };

  // The counts are kept in shards, each thread counting into one chosen by
  // its id, so that threads answering at once rarely wait for each other;
  // the text adds them up. Routes are the server's own names, which live as
  // long as the program: kept as views, counting a request allocates nothing.
  struct Shard {
    std::mutex mutex;
    std::map<std::pair<std::string_view, int>, std::size_t> requests;
    std::map<std::string_view, Latency> latency;
    std::map<std::string, std::size_t, std::less<>> refusals;
    std::map<std::string, std::size_t, std::less<>> outcomes;
  };
  static constexpr std::size_t kShards = 16;
  Shard& ThisThreadsShard();
  mutable std::array<Shard, kShards> shards_;
  std::atomic<long long> openConnections_{0};
  const AccessLog* log_ = nullptr;
};

}  // namespace korvalin

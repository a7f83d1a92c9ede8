/*
 * Turns answered requests into JSON log lines and Prometheus counters. On the log side, request
 * threads format a line and append it to a shared buffer under a mutex, and one writer thread
 * swaps that buffer out and writes it with the mutex released. On the metrics side, threads count
 * into shards with a mutex apiece, and the text output adds the shards up. Log lines reach the
 * sink only after Start(), and destruction waits for the last batch, so the sink must outlive the
 * log.
 */
#include "server/RequestLog.h"

#include "lookup/AnswerJson.h"
#include "lookup/TableDate.h"
#include "version/Version.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <ctime>

namespace korvalin {

namespace {

// Bytes of lines waiting for the writer; past this, new lines are dropped.
constexpr std::size_t kPendingBytes = 16 * 1024 * 1024;
// The writer is woken once this much is waiting, and looks anyway this often:
// a request costs no wake-up of another thread.
constexpr std::size_t kWakeBytes = 256 * 1024;
// The longest a line waits for the writer to look when too little is pending to wake it.
constexpr std::chrono::milliseconds kWriteInterval{100};

// 24 characters hold any 64-bit value, which has at most 20 digits, so the result's error code
// needs no check.
void AppendNumber(std::string& out, std::size_t value) {
  char text[24];
  out.append(text, std::to_chars(text, text + sizeof(text), value).ptr);
}

// "2027-01-03T13:25:01.123Z"; the part up to the second is made once a
// second on each thread.
void AppendTime(std::string& out, std::chrono::system_clock::time_point time) {
  // Being per thread, the cache needs no lock; -1 marks it as not filled yet.
  thread_local std::int64_t cachedSecond = -1;
  thread_local std::array<char, 64> cached{};
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
  const std::int64_t second = millis / 1000;
  if (second != cachedSecond) {
    const auto seconds = static_cast<std::time_t>(second);
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &seconds);
#else
    gmtime_r(&seconds, &utc);
#endif
    // The remainders keep each field to its fixed width, so the text is exactly 20 characters up
    // to and including the dot, the length appended below.
    std::snprintf(cached.data(), cached.size(), "%04d-%02d-%02dT%02d:%02d:%02d.", (utc.tm_year + 1900) % 10000,
                  (utc.tm_mon + 1) % 100, utc.tm_mday % 100, utc.tm_hour % 100, utc.tm_min % 100, utc.tm_sec % 100);
    cachedSecond = second;
  }
  out.append(cached.data(), 20);
  const auto part = static_cast<int>(millis % 1000);
  // Milliseconds keep their leading zeros: 7 gives '0', '0', '7'.
  const char digits[4] = {static_cast<char>('0' + part / 100), static_cast<char>('0' + part / 10 % 10),
                          static_cast<char>('0' + part % 10), 'Z'};
  out.append(digits, sizeof(digits));
}

// A label value as the exposition format writes it.
std::string Label(std::string_view value) {
  // Backslash, double quote and newline are the characters the format wants escaped; a raw newline
  // would end the sample's line early.
  std::string out;
  for (const char c : value) {
    if (c == '\\' || c == '"') out.push_back('\\');
    if (c == '\n') {
      out.append("\\n");
      continue;
    }
    out.push_back(c);
  }
  return out;
}

// Six significant digits without trailing zeros, so the bucket bounds read as "0.00025" or "1".
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.6g", value);
  return text;
}

}  // namespace

AccessLog::AccessLog(ByteSink& out, LogTargets targets) : out_(out), targets_(targets) {}

void AccessLog::Start() {
  // A log that is off needs no thread. The joinable() test makes a second call do nothing, where
  // assigning over a running thread would end the program.
  if (targets_ != LogTargets::Off && !writer_.joinable()) writer_ = std::thread([this] { Run(); });
}

AccessLog::~AccessLog() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so the writer cannot test its condition, miss the change and then go to
    // sleep past the notification.
    stopping_ = true;
  }
  ready_.notify_one();
  // The join keeps the buffer, mutex and sink reference alive until the writer has finished; the
  // thread is not joinable if Start() was never called or the log is off.
  if (writer_.joinable()) writer_.join();
}

std::string AccessLog::Line(const AnswerRecord& record, std::chrono::system_clock::time_point time, LogTargets targets) {
  std::string line;
  AppendLine(line, record, time, targets);
  return line;
}

void AccessLog::AppendLine(std::string& line, const AnswerRecord& record, std::chrono::system_clock::time_point time,
                           LogTargets targets) {
  line.append("{\"time\":\"");
  AppendTime(line, time);
  line.append("\",\"client\":");
  AppendJsonString(line, record.client);
  line.append(",\"method\":");
  AppendJsonString(line, record.method);
  line.append(",\"route\":");
  AppendJsonString(line, record.route);
  if (targets == LogTargets::Whole) {
    line.append(",\"target\":");
    AppendJsonString(line, record.target);
  }
  line.append(",\"status\":");
  AppendNumber(line, static_cast<std::size_t>(record.status));
  line.append(",\"bytes\":");
  AppendNumber(line, record.bytes);
  // Microseconds, written as seconds with six decimals.
  const auto micros = static_cast<std::size_t>(record.seconds * 1e6 + 0.5);
  line.append(",\"duration_s\":");
  // Whole seconds and the remainder are written apart: 1.25 s is 1250000 microseconds, giving "1"
  // and then ".250000". The dot, six digits and the terminator fill the eight bytes of `fraction`
  // exactly.
  AppendNumber(line, micros / 1000000);
  char fraction[8];
  std::snprintf(fraction, sizeof(fraction), ".%06zu", micros % 1000000);
  line.append(fraction);
  if (!record.error.empty()) {
    line.append(",\"error\":");
    AppendJsonString(line, record.error);
  }
  if (!record.limit.empty()) {
    line.append(",\"limit\":");
    AppendJsonString(line, record.limit);
  }
  line.append("}\n");
}

void AccessLog::Record(const AnswerRecord& record) {
  if (targets_ == LogTargets::Off) return;
  // Kept per thread so its capacity is reused, and filled before the lock is taken so that threads
  // hold the mutex only for the append.
  thread_local std::string line;
  line.clear();
  AppendLine(line, record, std::chrono::system_clock::now(), targets_);
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    // A line is dropped whole, never cut, so the log stays one JSON object a line.
    if (pending_.size() + line.size() > kPendingBytes) {
      ++dropped_;
      return;
    }
    const std::size_t before = pending_.size();
    pending_.append(line);
    // True only for the line that crosses the threshold: 262,000 bytes pending plus a 300-byte
    // line passes 262,144 and wakes the writer, while the lines after it do not notify again.
    wake = before < kWakeBytes && pending_.size() >= kWakeBytes;
  }
  if (wake) ready_.notify_one();
}

void AccessLog::Run() {
  std::string batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    ready_.wait_for(lock, kWriteInterval, [this] { return stopping_ || pending_.size() >= kWakeBytes; });
    // Read under the same lock as the swap, so a batch taken after the stop holds all that was
    // recorded before it.
    const bool last = stopping_;
    batch.clear();
    // The swap hands the emptied batch's storage back to the recorders, so the two buffers take
    // turns and seldom need to grow.
    batch.swap(pending_);
    lock.unlock();
    if (!batch.empty()) out_.Write(batch);
    if (last) return;  // everything recorded before the end is written
    lock.lock();
  }
}

ServerMetrics::Shard& ServerMetrics::ThisThreadsShard() {
  // The index is worked out once per thread. Two threads may land on the same shard, which is why
  // each shard still needs its mutex.
  thread_local const std::size_t index = std::hash<std::thread::id>()(std::this_thread::get_id()) % kShards;
  return shards_[index];
}

void ServerMetrics::Answered(const AnswerRecord& record) {
  Shard& shard = ThisThreadsShard();
  std::lock_guard lock(shard.mutex);
  // The key keeps a view of the route, not a copy, so the name must outlive the metrics.
  ++shard.requests[{record.route, record.status}];
  Latency& latency = shard.latency[record.route];
  // Buckets are cumulative, as the histogram format expects: 0.003 s counts in 0.005 and in the
  // four larger ones. A request of 2 s enters none of them and shows only in `count`.
  for (std::size_t i = 0; i < kBuckets.size(); ++i)
    if (record.seconds <= kBuckets[i]) ++latency.buckets[i];
  ++latency.count;
  latency.sum += record.seconds;
  std::string_view refusal = record.limit;
  // A named limit takes precedence over the error code. Without one, 404 and 405 are not counted
  // as refusals, though they still appear among the requests by status.
  if (refusal.empty() && record.status >= 400 && record.status != 404 && record.status != 405) refusal = record.error;
  if (refusal.empty()) return;
  // The maps compare with std::less<>, so a view is looked up without building a string; only the
  // first occurrence of a name allocates.
  const auto entry = shard.refusals.find(refusal);
  if (entry != shard.refusals.end())
    ++entry->second;
  else
    shard.refusals.emplace(std::string(refusal), 1);
}

void ServerMetrics::CountOutcome(std::string_view outcome) {
  Shard& shard = ThisThreadsShard();
  std::lock_guard lock(shard.mutex);
  // Same scheme as the refusals: the string is made only when this shard first meets the outcome.
  const auto entry = shard.outcomes.find(outcome);
  if (entry != shard.outcomes.end())
    ++entry->second;
  else
    shard.outcomes.emplace(std::string(outcome), 1);
}

std::string ServerMetrics::Text() const {
  std::string out;
  out += "# HELP korvalin_build_info The program's version and its table's date.\n"
         "# TYPE korvalin_build_info gauge\n"
         "korvalin_build_info{version=\"" + Label(VersionNumber().toStdString()) + "\",table_date=\"" +
         Label(kTableDate) + "\"} 1\n";
  out += "# HELP korvalin_http_open_connections Connections open now.\n"
         "# TYPE korvalin_http_open_connections gauge\n"
         "korvalin_http_open_connections " + std::to_string(openConnections_.load()) + "\n";
  // Every shard's counts, added up.
  std::map<std::pair<std::string_view, int>, std::size_t> requests_;
  std::map<std::string_view, Latency> latency_;
  std::map<std::string, std::size_t> refusals_;
  std::map<std::string, std::size_t> outcomes_;
  // One shard is locked at a time, so counting goes on elsewhere meanwhile and the totals are not
  // a snapshot of a single instant.
  for (Shard& shard : shards_) {
    std::lock_guard lock(shard.mutex);
    for (const auto& [key, count] : shard.requests) requests_[key] += count;
    for (const auto& [route, latency] : shard.latency) {
      Latency& sum = latency_[route];
      // Adding cumulative buckets position by position leaves them cumulative.
      for (std::size_t i = 0; i < kBuckets.size(); ++i) sum.buckets[i] += latency.buckets[i];
      sum.count += latency.count;
      sum.sum += latency.sum;
    }
    for (const auto& [limit, count] : shard.refusals) refusals_[limit] += count;
    for (const auto& [outcome, count] : shard.outcomes) outcomes_[outcome] += count;
  }
  out += "# HELP korvalin_http_requests_total Requests answered, by route and status.\n"
         "# TYPE korvalin_http_requests_total counter\n";
  for (const auto& [key, count] : requests_)
    out += "korvalin_http_requests_total{route=\"" + Label(key.first) + "\",status=\"" + std::to_string(key.second) +
           "\"} " + std::to_string(count) + "\n";
  out += "# HELP korvalin_http_request_duration_seconds Time from a request's head to its answer's end.\n"
         "# TYPE korvalin_http_request_duration_seconds histogram\n";
  for (const auto& [route, latency] : latency_) {
    const std::string label = "route=\"" + Label(route) + "\"";
    for (std::size_t i = 0; i < kBuckets.size(); ++i)
      out += "korvalin_http_request_duration_seconds_bucket{" + label + ",le=\"" + Number(kBuckets[i]) + "\"} " +
             std::to_string(latency.buckets[i]) + "\n";
    // The +Inf bucket must equal the count. With requests of 0.003 s and 2 s, le="1" reads 1 and
    // +Inf reads 2.
    out += "korvalin_http_request_duration_seconds_bucket{" + label + ",le=\"+Inf\"} " + std::to_string(latency.count) + "\n";
    out += "korvalin_http_request_duration_seconds_sum{" + label + "} " + Number(latency.sum) + "\n";
    out += "korvalin_http_request_duration_seconds_count{" + label + "} " + std::to_string(latency.count) + "\n";
  }
  out += "# HELP korvalin_http_refusals_total Requests and connections refused, by the limit or rule they broke.\n"
         "# TYPE korvalin_http_refusals_total counter\n";
  for (const auto& [limit, count] : refusals_)
    out += "korvalin_http_refusals_total{limit=\"" + Label(limit) + "\"} " + std::to_string(count) + "\n";
  out += "# HELP korvalin_plate_answers_total Plate answers given, by outcome.\n"
         "# TYPE korvalin_plate_answers_total counter\n";
  for (const auto& [outcome, count] : outcomes_)
    out += "korvalin_plate_answers_total{outcome=\"" + Label(outcome) + "\"} " + std::to_string(count) + "\n";
  // Reads 0 until a log has been set; the log must then outlive these metrics.
  out += "# HELP korvalin_access_log_dropped_total Access log lines dropped because the log could not keep up.\n"
         "# TYPE korvalin_access_log_dropped_total counter\n"
         "korvalin_access_log_dropped_total " + std::to_string(log_ ? log_->Dropped() : 0) + "\n";
  return out;
}

}  // namespace korvalin

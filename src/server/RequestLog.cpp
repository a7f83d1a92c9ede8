#include "server/RequestLog.h"

#include "lookup/TableDate.h"
#include "version/Version.h"

#include <cstdio>
#include <ctime>

namespace korvalin {

namespace {

// Lines waiting for the writer; past this, new lines are dropped.
constexpr std::size_t kQueuedLines = 65536;

void AppendJsonString(std::string& out, std::string_view text) {
  out.push_back('"');
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof(escaped), "\\u%04x", byte);
      out.append(escaped);
    } else if (byte >= 0x80) {
      // A target's bytes are not always UTF-8: each one is written as a
      // character of its own, so that every line is valid JSON.
      char escaped[8];
      std::snprintf(escaped, sizeof(escaped), "\\u%04x", byte);
      out.append(escaped);
    } else {
      out.push_back(c);
    }
  }
  out.push_back('"');
}

std::string Rfc3339(std::chrono::system_clock::time_point time) {
  const auto since = time.time_since_epoch();
  const std::time_t seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since).count() % 1000;
  std::tm utc{};
#ifdef _WIN32
  gmtime_s(&utc, &seconds);
#else
  gmtime_r(&seconds, &utc);
#endif
  char text[64];
  std::snprintf(text, sizeof(text), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

// A label value as the exposition format writes it.
std::string Label(std::string_view value) {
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

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.6g", value);
  return text;
}

}  // namespace

AccessLog::AccessLog(ByteSink& out, LogTargets targets) : out_(out), targets_(targets) {}

void AccessLog::Start() {
  if (targets_ != LogTargets::Off && !writer_.joinable()) writer_ = std::thread([this] { Run(); });
}

AccessLog::~AccessLog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  ready_.notify_one();
  if (writer_.joinable()) writer_.join();
}

std::string AccessLog::Line(const AnswerRecord& record, std::chrono::system_clock::time_point time, LogTargets targets) {
  std::string line = "{\"time\":\"" + Rfc3339(time) + "\",\"client\":";
  AppendJsonString(line, record.client);
  line.append(",\"method\":");
  AppendJsonString(line, record.method);
  line.append(",\"route\":");
  AppendJsonString(line, record.route);
  if (targets == LogTargets::Whole) {
    line.append(",\"target\":");
    AppendJsonString(line, record.target);
  }
  line.append(",\"status\":").append(std::to_string(record.status));
  line.append(",\"bytes\":").append(std::to_string(record.bytes));
  char seconds[32];
  std::snprintf(seconds, sizeof(seconds), "%.6f", record.seconds);
  line.append(",\"duration_s\":").append(seconds);
  if (!record.error.empty()) {
    line.append(",\"error\":");
    AppendJsonString(line, record.error);
  }
  if (!record.limit.empty()) {
    line.append(",\"limit\":");
    AppendJsonString(line, record.limit);
  }
  line.append("}\n");
  return line;
}

void AccessLog::Record(const AnswerRecord& record) {
  if (targets_ == LogTargets::Off) return;
  std::string line = Line(record, std::chrono::system_clock::now(), targets_);
  {
    std::lock_guard lock(mutex_);
    if (lines_.size() >= kQueuedLines) {
      ++dropped_;
      return;
    }
    lines_.push_back(std::move(line));
  }
  ready_.notify_one();
}

void AccessLog::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ready_.wait(lock, [this] { return stopping_ || !lines_.empty(); });
    if (lines_.empty()) return;  // stopping, and everything written
    std::string batch;
    while (!lines_.empty() && batch.size() < 64 * 1024) {
      batch += lines_.front();
      lines_.pop_front();
    }
    lock.unlock();
    out_.Write(batch);
    lock.lock();
  }
}

void ServerMetrics::Answered(const AnswerRecord& record) {
  const std::string route(record.route);
  std::lock_guard lock(mutex_);
  ++requests_[{route, record.status}];
  Latency& latency = latency_[route];
  for (std::size_t i = 0; i < kBuckets.size(); ++i)
    if (record.seconds <= kBuckets[i]) ++latency.buckets[i];
  ++latency.count;
  latency.sum += record.seconds;
  if (!record.limit.empty())
    ++refusals_[std::string(record.limit)];
  else if (!record.error.empty() && record.status >= 400 && record.status != 404 && record.status != 405)
    ++refusals_[std::string(record.error)];
}

void ServerMetrics::CountOutcome(std::string_view outcome) {
  std::lock_guard lock(mutex_);
  ++outcomes_[std::string(outcome)];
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
  std::lock_guard lock(mutex_);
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
  out += "# HELP korvalin_access_log_dropped_total Access log lines dropped because the log could not keep up.\n"
         "# TYPE korvalin_access_log_dropped_total counter\n"
         "korvalin_access_log_dropped_total " + std::to_string(log_ ? log_->Dropped() : 0) + "\n";
  return out;
}

}  // namespace korvalin

// The access log's lines and the metrics' text.
#include "server/RequestLog.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace korvalin {
namespace {

// Checks the access log and the metrics with one sample record, a plate query answered with 200,
// which the tests copy and alter where they need a refusal or a slow answer. The formatting tests
// pass a record and a time straight to the line formatter and compare or parse the text. The
// writer test sends records through a running log into a sink and reads the sink only after the
// log is destroyed. The metrics test feeds records to the counters and looks for whole lines in
// their text.
AnswerRecord Plate() {
  AnswerRecord record;
  record.client = "192.0.2.7";
  record.method = "GET";
  record.target = "/api/v1/plaka?q=34%20GMA%2012";
  record.route = "/api/v1/plaka";
  record.status = 200;
  record.bytes = 583;
  record.seconds = 0.000125;
  return record;
}

// The newline is checked apart because the JSON parser skips trailing whitespace and would not
// miss it. Text that does not parse gives an empty object, so the caller's field checks fail as
// well.
QJsonObject Parsed(const std::string& line) {
  EXPECT_EQ(line.back(), '\n');
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
  return document.object();
}

// By default the line names the route, never the plate asked; the whole
// target only when asked for.
TEST(AccessLogTest, ALineNamesTheRouteAndOnlyOnRequestTheTarget) {
  const auto time = std::chrono::system_clock::time_point(std::chrono::milliseconds(1799154301123));
  const std::string routes = AccessLog::Line(Plate(), time, LogTargets::Routes);
  EXPECT_EQ(routes,
            "{\"time\":\"2027-01-05T13:05:01.123Z\",\"client\":\"192.0.2.7\",\"method\":\"GET\",\"route\":\"/api/v1/plaka\","
            "\"status\":200,\"bytes\":583,\"duration_s\":0.000125}\n");
  EXPECT_EQ(routes.find("GMA"), std::string::npos);
  const QJsonObject whole = Parsed(AccessLog::Line(Plate(), time, LogTargets::Whole));
  EXPECT_EQ(whole.value(u"target").toString(), QStringLiteral("/api/v1/plaka?q=34%20GMA%2012"));
}

TEST(AccessLogTest, ARefusalNamesItsLimitAndOddBytesKeepTheLineJson) {
  AnswerRecord record = Plate();
  record.method = "-";
  // Six bytes: a slash, a quote, a backslash, a control character, and 0xC3 followed by "(", which
  // is not valid UTF-8. The parsed target must still have six characters, so the stray byte
  // becomes one character and the "(" after it is kept.
  record.target = std::string_view("/\"\\\x01\xC3\x28", 6);
  record.route = "-";
  record.status = 414;
  record.error = "uri-too-long";
  record.limit = "maxTargetBytes";
  const QJsonObject line = Parsed(AccessLog::Line(record, std::chrono::system_clock::now(), LogTargets::Whole));
  EXPECT_EQ(line.value(u"error").toString(), QStringLiteral("uri-too-long"));
  EXPECT_EQ(line.value(u"limit").toString(), QStringLiteral("maxTargetBytes"));
  EXPECT_EQ(line.value(u"target").toString().size(), 6);
}

TEST(AccessLogTest, WritesEveryLineRecordedAndNothingWhenOff) {
  // Declared outside the block so that it outlives the log, whose end writes the last lines. One
  // record before the start and 999 after it make 1000.
  StringSink sink;
  {
    AccessLog log(sink, LogTargets::Routes);
    log.Record(Plate());  // before the writer starts: kept for it
    log.Start();
    for (int i = 0; i < 999; ++i) log.Record(Plate());
  }  // the writer finishes its lines before it ends
  EXPECT_EQ(std::count(sink.str().begin(), sink.str().end(), '\n'), 1000);
  StringSink silent;
  {
    AccessLog off(silent, LogTargets::Off);
    off.Start();
    off.Record(Plate());
  }
  EXPECT_EQ(silent.str(), "");
}

TEST(ServerMetricsTest, CountsRequestsLatencyRefusalsAndOutcomes) {
  ServerMetrics metrics;
  metrics.ConnectionOpened();
  metrics.Answered(Plate());
  metrics.Answered(Plate());
  AnswerRecord slow = Plate();
  // Buckets are cumulative: the two answers of 0.000125 s count from 0.00025 upwards, while 0.3 s
  // is above 0.25 and joins only at 1, hence 2, 2 and 3.
  slow.seconds = 0.3;
  metrics.Answered(slow);
  AnswerRecord refused = Plate();
  // Under its own route, so the plate route's count stays at 3.
  refused.route = "-";
  refused.status = 503;
  refused.error = "busy";
  refused.limit = "maxConnectionsPerAddress";
  metrics.Answered(refused);
  metrics.CountOutcome("found");
  const std::string text = metrics.Text();
  for (const char* expected :
       {"korvalin_http_requests_total{route=\"/api/v1/plaka\",status=\"200\"} 3\n",
        "korvalin_http_request_duration_seconds_bucket{route=\"/api/v1/plaka\",le=\"0.00025\"} 2\n",
        "korvalin_http_request_duration_seconds_bucket{route=\"/api/v1/plaka\",le=\"0.25\"} 2\n",
        "korvalin_http_request_duration_seconds_bucket{route=\"/api/v1/plaka\",le=\"1\"} 3\n",
        "korvalin_http_request_duration_seconds_count{route=\"/api/v1/plaka\"} 3\n",
        "korvalin_http_refusals_total{limit=\"maxConnectionsPerAddress\"} 1\n", "korvalin_http_open_connections 1\n",
        "korvalin_plate_answers_total{outcome=\"found\"} 1\n", "korvalin_build_info{version=\"4.0.0\""}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
}

}  // namespace
}  // namespace korvalin

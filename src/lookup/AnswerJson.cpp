#include "lookup/AnswerJson.h"

#include "lookup/OutcomeWords.h"
#include "lookup/TableDate.h"
#include "lookup/TextEscape.h"
#include "lookup/Utf8Sequence.h"

#include <charconv>
#include <optional>

namespace korvalin {

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// JSON escapes the quote, the backslash and the controls; DEL it may keep.
constexpr PlainBytes kJsonPlain = [] {
  PlainBytes plain = PrintableBut("\"\\");
  plain[0x7F] = true;
  return plain;
}();
constexpr size_t kLongestEscape = 6;  // \u00XX for one byte

// The one escaping routine of JSON text: a byte that is not valid UTF-8
// becomes U+FFFD, so the output is always valid UTF-8.
char* WriteJsonText(char* at, std::string_view utf8) {
  return WriteEscaped(at, utf8, kJsonPlain, [](char* to, unsigned char c, bool ascii) {
    if (!ascii) return Put(to, kReplacement);
    switch (c) {
      case '"': return Put(to, "\\\"");
      case '\\': return Put(to, "\\\\");
      case '\n': return Put(to, "\\n");
      case '\r': return Put(to, "\\r");
      case '\t': return Put(to, "\\t");
      default: {
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
        return Put(to, std::string_view(escape, sizeof escape));
      }
    }
  });
}

// `text` as a JSON string, with its quotes; `plain` text needs no escape.
char* WriteJsonString(char* at, std::string_view text, bool plain = false) {
  *at++ = '"';
  at = plain ? Put(at, text) : WriteJsonText(at, text);
  *at++ = '"';
  return at;
}

[[gnu::noinline]] char* WriteEscapedJsonKey(char* at, const LineKeys& keys, int i) {
  char key[LineKeys::kMaxKeyBytes];
  return WriteJsonString(at, std::string_view(key, static_cast<size_t>(keys.Write(i, key) - key)));
}

// Key i as a JSON string. The keys of a plain line are written straight
// into place; the rest, rare, out of line, so that a batch's keys cost a
// few stores each.
[[gnu::always_inline]] inline char* WriteJsonKey(char* at, const LineKeys& keys, int i, bool plain) {
  if (!plain) return WriteEscapedJsonKey(at, keys, i);
  *at++ = '"';
  at = keys.Write(i, at);
  *at++ = '"';
  return at;
}

void AppendNullableJsonString(std::string& out, const std::optional<std::string>& text) {
  if (text)
    AppendJsonString(out, *text);
  else
    out.append("null");
}

// Absent text becomes null, while text that is present but empty becomes "".
void AppendNullableJsonString(std::string& out, const std::optional<QString>& text) {
  if (text)
    AppendJsonString(out, *text);
  else
    out.append("null");
}

// Needs an open object that already has a field, since it starts with a comma. Nothing more may be
// added to that object afterwards.
void AppendTableDate(std::string& out) {
  out.append(",\"table_date\":\"").append(kTableDate).append("\"}");
}

// What an answer shares with every answer of its finding, from "office" to
// the end of the object: written once a finding (out of line, so that the
// check before every later copy stays a few instructions), then copied.
[[gnu::noinline]] void WriteJsonAnswerTail(const Finding& finding, std::string& tail) {
  tail.append(",\"office\":");
  AppendNullableJsonString(tail, finding.office);
  tail.append(",\"heading\":");
  AppendJsonString(tail, finding.heading);
  tail.append(",\"district\":");
  AppendJsonString(tail, finding.district.value_or(std::string()));
  tail.append(",\"status\":\"").append(OutcomeName(finding.outcome)).append("\",\"province\":");
  AppendNullableJsonString(tail, finding.province.empty() ? std::nullopt : std::optional(finding.province));
  AppendTableDate(tail);
}

const std::string& JsonAnswerTail(const Finding& finding) {
  std::string& tail = finding.written[kJsonSlot];
  if (tail.empty()) WriteJsonAnswerTail(finding, tail);
  return tail;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view utf8) {
  AppendWritten(out, utf8.size() * kLongestEscape + 2, [&](char* at) { return WriteJsonString(at, utf8); });
}

void AppendJsonString(std::string& out, QStringView text) {
  // Kept per thread so that its capacity is reused. The overload called below does not touch it,
  // so the text cannot change while it is being copied.
  thread_local std::string utf8;
  EncodeUtf8(text, utf8);
  AppendJsonString(out, utf8);
}

size_t JsonAnswerSize(const LineAnswer& answer) {
  // The names, quotes and commas of the object, and the number, take less.
  constexpr size_t kFixed = 160;
  constexpr size_t kKey = 2 + LineKeys::kMaxKeyBytes * kLongestEscape + 1;
  return kFixed + (answer.input.size() + answer.compact.size()) * kLongestEscape + 4 * kKey +
         JsonAnswerTail(*answer.finding).size();
}

char* WriteJsonAnswer(char* at, const LineAnswer& answer) {
  const bool plain = answer.plainText;
  at = Put(at, "{\"input\":");
  at = WriteJsonString(at, answer.input, plain);
  if (answer.inputTruncated) at = Put(at, ",\"input_truncated\":true");
  at = Put(at, ",\"compact\":");
  at = WriteJsonString(at, answer.compact, plain);
  at = Put(at, ",\"keys\":[");
  const LineKeys& keys = answer.keys;
  for (int i = 0; i < keys.tried; ++i) {
    if (i) *at++ = ',';
    at = WriteJsonKey(at, keys, i, plain);
  }
  at = Put(at, "],\"matched\":");
  at = keys.matched ? WriteJsonKey(at, keys, keys.tried - 1, plain) : Put(at, "null");
  at = Put(at, ",\"digits\":");
  at = std::to_chars(at, at + 16, answer.digits).ptr;
  return Put(at, JsonAnswerTail(*answer.finding));
}

void AppendJsonAnswer(std::string& out, const LineAnswer& answer) {
  AppendWritten(out, JsonAnswerSize(answer), [&](char* at) { return WriteJsonAnswer(at, answer); });
}

std::string JsonAnswer(const LineAnswer& answer) {
  std::string out;
  AppendJsonAnswer(out, answer);
  return out;
}

namespace {

// An office's fields: "office":...,"district":...
void AppendOfficeFields(std::string& out, const Office& office) {
  // No braces and no leading comma, so that callers can place the fields in an object of their
  // own.
  out.append("\"office\":");
  AppendJsonString(out, office.name);
  out.append(",\"district\":");
  AppendJsonString(out, office.district);
}

// A series' fields: "series":...,"digits":n
void AppendSeriesFields(std::string& out, const OfficeSeries& series) {
  out.append("\"series\":");
  AppendJsonString(out, series.series);
  out.append(",\"digits\":").append(std::to_string(series.digitCount));
}

// An office of a list: {"office":...,"district":...,"series_count":n
// (left open for the caller to close or go on).
void AppendOfficeEntry(std::string& out, const Office& office) {
  out.push_back('{');
  AppendOfficeFields(out, office);
  out.append(",\"series_count\":").append(std::to_string(office.series.size()));
}

}  // namespace

std::string JsonOffice(const Office& office) {
  std::string out;
  AppendOfficeEntry(out, office);
  AppendTableDate(out);
  return out;
}

std::string JsonOfficeSeries(const Office& office, const OfficeSeries& series) {
  std::string out = "{";
  AppendOfficeFields(out, office);
  out.push_back(',');
  AppendSeriesFields(out, series);
  AppendTableDate(out);
  return out;
}

std::string JsonOfficeList(std::span<const Office> offices) {
  std::string out = "{\"offices\":[";
  for (const Office& office : offices) {
    // The loop variable refers to the element itself, so its address tells the first one, which
    // gets no comma.
    if (&office != offices.data()) out.push_back(',');
    AppendOfficeEntry(out, office);
    // Entries are closed here without a date; the list carries it once, at its end.
    out.push_back('}');
  }
  out.push_back(']');
  AppendTableDate(out);
  return out;
}

std::string JsonOfficeWithSeries(const Office& office) {
  std::string out = "{";
  AppendOfficeFields(out, office);
  out.append(",\"series\":[");
  for (const OfficeSeries& series : office.series) {
    if (&series != office.series.data()) out.push_back(',');
    out.push_back('{');
    AppendSeriesFields(out, series);
    out.push_back('}');
  }
  out.push_back(']');
  AppendTableDate(out);
  return out;
}

std::string JsonProvince(QStringView code, QStringView name) {
  std::string out = "{\"code\":";
  AppendJsonString(out, code);
  out.append(",\"province\":");
  AppendJsonString(out, name);
  // Closed by hand, as this object has no table date.
  out.push_back('}');
  return out;
}

std::string JsonTableRow(const AllocationRow& row) {
  std::string out = "{\"series\":";
  AppendJsonString(out, row.seriesKey);
  out.append(",\"offices\":{");
  for (size_t i = 0; i < row.offices.size(); ++i) {
    if (i) out.push_back(',');
    // The position gives the digit count, starting at 2: offices[0] goes under "2" and offices[3]
    // under "5". The count is quoted because JSON names are strings.
    out.append("\"").append(std::to_string(i + 2)).append("\":");
    AppendNullableJsonString(out, row.offices[i]);
  }
  // Closes the inner offices object only; the table date then goes into the outer one and closes
  // it.
  out.push_back('}');
  AppendTableDate(out);
  return out;
}

}  // namespace korvalin

/*
 * Builds JSON objects by appending text straight to a string. Text values go through
 * AppendJsonString, which escapes them, while field names, numbers, outcome names and the table
 * date are written as they are. An answer is made of head, search and tail, which must be appended
 * in that order: the head opens the object, the later parts begin with a comma, and the tail
 * closes it. AppendTableDate writes the last field and the closing brace for the objects that
 * carry a date.
 */
#include "lookup/AnswerJson.h"

#include "lookup/TableDate.h"
#include "lookup/Utf8Sequence.h"

#include <vector>

namespace korvalin {

namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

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

}  // namespace

// Copies unchanged bytes in runs and breaks a run only where a byte must be replaced. For a"b the
// quote at index 1 first flushes a, then writes \" and sets plain to 2; the last append adds b.
void AppendJsonString(std::string& out, std::string_view utf8) {
  out.push_back('"');
  size_t plain = 0;  // start of the bytes not yet copied
  for (size_t i = 0; i < utf8.size();) {
    // Where char is signed, bytes from 0x80 up would be negative without the cast and pass for
    // control characters.
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      // A valid sequence stays in the run and is copied as it is. A length of 0 replaces this one
      // byte only, and the scan goes on at the next, so two stray bytes give two replacements.
      if (const size_t length = Utf8SequenceLength(utf8.substr(i))) {
        i += length;
        continue;
      }
    }
    out.append(utf8.substr(plain, i - plain));
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      default:
        if (c < 0x20)
          out.append({'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]});
        else
          out.append(kReplacement);
    }
    plain = ++i;
  }
  // When the last byte was replaced, plain equals the size and this appends nothing.
  out.append(utf8.substr(plain));
  out.push_back('"');
}

void AppendJsonString(std::string& out, QStringView text) {
  // Kept per thread so that its capacity is reused. The overload called below does not touch it,
  // so the text cannot change while it is being copied.
  thread_local std::string utf8;
  EncodeUtf8(text, utf8);
  AppendJsonString(out, utf8);
}

void AppendJsonAnswerHead(std::string& out, std::string_view input, std::string_view compact, bool inputTruncated) {
  out.append("{\"input\":");
  AppendJsonString(out, input);
  // Written only when true; a reader of the object must take a missing field as false.
  if (inputTruncated) out.append(",\"input_truncated\":true");
  out.append(",\"compact\":");
  AppendJsonString(out, compact);
}

void AppendJsonAnswerSearch(std::string& out, std::span<const std::string_view> keysTried,
                            std::optional<std::string_view> matched, int digits) {
  // The leading comma relies on the head before it. With no keys tried the array is written as [].
  out.append(",\"keys\":[");
  for (size_t i = 0; i < keysTried.size(); ++i) {
    if (i) out.push_back(',');
    AppendJsonString(out, keysTried[i]);
  }
  out.append("],\"matched\":");
  if (matched)
    AppendJsonString(out, *matched);
  else
    out.append("null");
  out.append(",\"digits\":").append(std::to_string(digits));
}

void AppendJsonAnswerTail(std::string& out, const PlateAnswer& answer) {
  out.append(",\"office\":");
  AppendNullableJsonString(out, answer.office);
  out.append(",\"heading\":");
  AppendJsonString(out, answer.heading);
  out.append(",\"district\":");
  // Unlike office, a missing district is written as "" and not as null.
  AppendJsonString(out, answer.district.value_or(QString()));
  out.append(",\"status\":\"").append(OutcomeName(answer.outcome)).append("\",\"province\":");
  // The province has no absent state of its own here, so an empty one is turned into null.
  AppendNullableJsonString(out, answer.province.isEmpty() ? std::nullopt : std::optional(answer.province));
  AppendTableDate(out);
}

void AppendJsonAnswerFields(std::string& out, const PlateAnswer& answer) {
  // These arrays own the UTF-8 bytes that the views below point into, so they must live until the
  // search part is written.
  std::vector<QByteArray> keys;
  for (const QStringView key : answer.keysTried) keys.push_back(key.toUtf8());
  std::vector<std::string_view> views;
  for (const QByteArray& key : keys) views.emplace_back(key.constData(), static_cast<size_t>(key.size()));
  const QByteArray matched = answer.MatchedKey().toUtf8();
  AppendJsonAnswerSearch(out, views,
                         !answer.keyMatched
                             ? std::nullopt
                             : std::optional(std::string_view(matched.constData(), static_cast<size_t>(matched.size()))),
                         answer.query.digitCount);
  AppendJsonAnswerTail(out, answer);
}

std::string JsonAnswer(std::string_view input, const PlateAnswer& answer, bool inputTruncated) {
  std::string out;
  // Named rather than passed as a temporary, because the head receives only a view of its bytes.
  const QByteArray compact = answer.query.compact.toUtf8();
  AppendJsonAnswerHead(out, input, std::string_view(compact.constData(), static_cast<size_t>(compact.size())),
                       inputTruncated);
  AppendJsonAnswerFields(out, answer);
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

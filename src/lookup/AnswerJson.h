#pragma once

#include "lookup/LineAnswer.h"
#include "lookup/OfficeDirectory.h"

#include <QStringView>

#include <span>
#include <string>
#include <string_view>

namespace korvalin {

// The JSON form of answers, shared by every program that hands answers to
// other programs (korvalin-sorgu --json, korvalin-sunucu), so that they use
// the same field and outcome names. Every object is one line of UTF-8 with
// no newline at its end; the caller adds what separates them.
//
// An answer:
//   {"input":"34 gmx 12","compact":"34GMX12","keys":["34GMX","34GM?"],
//    "matched":"34GM?","digits":2,"office":"İSTANBUL - FATİH",
//    "heading":"İSTANBUL","district":"FATİH","status":"found",
//    "province":"İSTANBUL","table_date":"2012-04-04"}
// "input" is the line as it came (bytes that are not UTF-8 become U+FFFD);
// when the caller held only the first part of a very long line, the object
// says "input_truncated":true after it. "compact" and "keys" are the plate
// as the lookup read it. "matched", "office" and "province"
// are null when there is none; "heading" and "district" are what a freshly
// opened window shows ("" where it shows nothing).
//
// An office, as a line of a list of offices:
//   {"office":"İSTANBUL - KADIKÖY","district":"KADIKÖY","series_count":57,"table_date":"2012-04-04"}
// ("series_count": how many series and digit counts it holds)
//
// An office's series, one line per series and digit count:
//   {"office":"İSTANBUL - KADIKÖY","district":"KADIKÖY","series":"34C??",
//    "digits":2,"table_date":"2012-04-04"}
//
// The same two as one object each, for answers that are a single object
// (the server's):
//   {"offices":[{"office":"İSTANBUL - ADALAR","district":"ADALAR","series_count":12},...],
//    "table_date":"2012-04-04"}
//   {"office":"İSTANBUL - KADIKÖY","district":"KADIKÖY",
//    "series":[{"series":"34C??","digits":2},...],"table_date":"2012-04-04"}
//
// A province code's province: {"code":"06","province":"ANKARA"}
//
// A row of the table (the office for each digit count, null where none):
//   {"series":"34A","offices":{"2":"İSTANBUL - GAYRETTEPE","3":...,"4":...,"5":...},
//    "table_date":"2012-04-04"}

// Appends `text` as a JSON string (with its quotes). Bytes that are not
// valid UTF-8 become U+FFFD, so the output is always valid UTF-8.
void AppendJsonString(std::string& out, std::string_view utf8);
void AppendJsonString(std::string& out, QStringView text);

// The answer object of `answer`: JsonAnswer makes it, AppendJsonAnswer adds
// it to `out`; WriteJsonAnswer writes it at `at` (which has room for
// JsonAnswerSize(answer) bytes) and returns its end. What an answer shares
// with others (from "office" on) is written once and then copied.
std::string JsonAnswer(const LineAnswer& answer);
void AppendJsonAnswer(std::string& out, const LineAnswer& answer);
size_t JsonAnswerSize(const LineAnswer& answer);
char* WriteJsonAnswer(char* at, const LineAnswer& answer);

std::string JsonOffice(const Office& office);
std::string JsonOfficeSeries(const Office& office, const OfficeSeries& series);
std::string JsonOfficeList(std::span<const Office> offices);
std::string JsonOfficeWithSeries(const Office& office);
std::string JsonProvince(QStringView code, QStringView name);
std::string JsonTableRow(const AllocationRow& row);

}  // namespace korvalin

#pragma once

#include "lookup/LineAnswer.h"

#include <string>

namespace korvalin {

// The human form of answers (korvalin-sorgu without --tsv or --json): one
// line without its end, the input and the Turkish answer:
//   34 GMA 12 → İSTANBUL / KAĞITHANE
//   06 ABC 123 → ANKARA (ilçe yalnız İstanbul plakaları için bilinir)
// The input is written by one escaping routine: a backslash, tab, carriage
// return, other control character or byte that is not part of valid UTF-8
// is escaped (\\, \t, \r, \xHH), so that a line stays one line on a
// terminal and the output is UTF-8. A line held only in part ends in "…".

// HumanAnswer makes the line; WriteHumanAnswer writes it at `at` (which has
// room for HumanAnswerSize(answer) bytes) and returns its end. What follows
// the input is written once a finding, then copied.
std::string HumanAnswer(const LineAnswer& answer);
size_t HumanAnswerSize(const LineAnswer& answer);
char* WriteHumanAnswer(char* at, const LineAnswer& answer);

// The answer after the arrow, e.g. "İSTANBUL / KAĞITHANE" or "Verilmedi (bu
// seri 04.04.2012 tarihli tabloda bu rakam sayısıyla yok)".
std::string HumanFinding(const Finding& finding);

}  // namespace korvalin

#pragma once

#include "lookup/LineAnswer.h"

#include <string>
#include <string_view>

namespace korvalin {

// The TSV form of answers (korvalin-sorgu --tsv): one line without its end,
// four cells separated by tabs: the input, then what a freshly opened window
// shows after that one lookup (heading, district) and the province:
//   34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL
//   34 TZG 12\t\tVerilmedi\tİSTANBUL
// The input of a line held only in part ends in "…".
//
// Every cell is written by one escaping routine: a backslash, tab, carriage
// return, other control character, double quote or byte that is not part of
// valid UTF-8 is escaped (\\, \t, \r, \xHH; a double quote is \x22), so every
// line has four cells for `cut`, for awk and for the csv readers (Python's
// csv module and pandas take a cell that begins with a quote for a quoted
// one: none does), and the output is UTF-8 whatever came in.

// TsvAnswer makes the line; WriteTsvAnswer writes it at `at` (which has
// room for TsvAnswerSize(answer) bytes) and returns its end. The cells after
// the input are written once a finding, then copied.
std::string TsvAnswer(const LineAnswer& answer);
size_t TsvAnswerSize(const LineAnswer& answer);
char* WriteTsvAnswer(char* at, const LineAnswer& answer);

// Appends `text` as one cell, escaped.
void AppendTsvCell(std::string& out, std::string_view text);

}  // namespace korvalin

#pragma once

#include "lookup/LookupPlate.h"

#include <string>
#include <string_view>

namespace korvalin {

// The command line's words for the outcomes of a lookup, the same in every
// output form and in the manual page: the name ("found", "not-allocated",
// ...) in JSON, and the Turkish answer of the human form.
const char* OutcomeName(PlateOutcome outcome);
std::string HumanAnswer(const PlateAnswer& answer);

// Appends `text` as one TSV cell: a backslash, tab, carriage return or
// other control character is escaped (\\, \t, \r, \xHH), so every line keeps
// its cells; everything else, also bytes that are not UTF-8, passes unchanged.
void AppendTsvCell(std::string& out, std::string_view text);

// The three output forms of one answer, each ending in a newline. `input` is
// the line as it was given.
std::string TsvAnswer(const PlateAnswer& answer);  // "\theading\tdistrict\n", as a fresh window shows them
std::string JsonAnswer(std::string_view input, const PlateAnswer& answer);

}  // namespace korvalin

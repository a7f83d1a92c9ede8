#pragma once

#include "lookup/LookupPlate.h"

#include <string>
#include <string_view>

namespace korvalin {

// The Turkish answer of the human form, e.g. "İSTANBUL / KAĞITHANE" or
// "ANKARA (ilçe yalnız İstanbul plakaları için bilinir)". The JSON form is
// the core's (lookup/AnswerJson.h), shared with the server.
std::string HumanAnswer(const PlateAnswer& answer);

// Appends `text` as one TSV cell: a backslash, tab, carriage return or
// other control character is escaped (\\, \t, \r, \xHH), and so is every
// byte that is not part of valid UTF-8 (\xHH), so every line keeps its
// cells and the output is UTF-8 whatever came in.
void AppendTsvCell(std::string& out, std::string_view text);

// "\theading\tdistrict\tprovince\n": the cells after the input. Heading and
// district as a freshly opened window shows them; the province's name, or
// nothing.
std::string TsvAnswer(const PlateAnswer& answer);

}  // namespace korvalin

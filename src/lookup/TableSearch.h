#pragma once

#include "lookup/LookupPlate.h"
#include "lookup/PlateQuery.h"

#include <QString>

#include <optional>

namespace korvalin {

class AllocationTable;

// The two steps of answering a plate once it is read, shared by every
// lookup (LookupPlate for the window, LineLookup for lines of bytes), so
// that a plate is answered by one set of rules whatever text it came in.

// The outcome of a plate that is not searched for: nothing to search with
// (no keys) leaves it another province's plate, when its code names one and
// a letter group of one to three letters follows, and otherwise no plate.
PlateOutcome OutcomeWithoutSearch(int provinceCode, bool hasLetterGroup);

// What the table says for the keys of a plate of 34 and its number's length.
struct TableFinding {
  PlateOutcome outcome = PlateOutcome::NotAllocated;  // Found, NotAllocated or NoOfficeForDigitCount
  qsizetype keysTried = 0;
  bool keyMatched = false;                 // the last key tried was found
  const std::optional<QString>* office = nullptr;  // the matched row's office for the length, when it has one
};

// Tries the keys in order: the first key found decides, even when its row
// has no office for the number's length. No series has an apostrophe: such
// a key ends the search unanswered, so it never falls through to the office
// of a wider group. A found row keeps offices for 2 to 5 digits only.
TableFinding SearchTable(const SeriesKeys& keys, int digitCount, const AllocationTable& table);

}  // namespace korvalin

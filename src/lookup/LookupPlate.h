#pragma once

#include "lookup/PlateQuery.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace korvalin {

class AllocationTable;

// What a lookup reads and writes: the plate box and the three result labels
// of the main window. The window copies its controls into it and back; the
// command line starts each plate from a fresh one.
struct PlateDisplay {
  QString plateText;      // Text1
  int selectionStart = 0; // Text1's caret
  QString heading;        // Label1(0), e.g. "İSTANBUL"
  QString district;       // Label1(1), white
  QString shadow;         // Label1(2), black, always a copy of the district
};

enum class LookupStatus {
  Empty,             // nothing but blanks: nothing changed
  Found,             // an office was shown
  Unallocated,       // "Verilmedi": a series without an office, or no series at all
  NotASeries,        // another province, no letter group, or no office column for its digit count
  TableUnavailable,  // the allocation table could not be opened
};

// How a lookup went, for callers that report more than the labels show.
struct LookupOutcome {
  LookupStatus status = LookupStatus::Empty;
  PlateQuery query;
  QStringList keysTried;
  QString matchedKey;             // empty when no key was found
  std::optional<QString> office;  // the office text of the matched row, when it has one
};

inline constexpr char16_t kUnallocated[] = u"Verilmedi";

// Runs one lookup: upper-cases the plate under `locale`, searches the table
// with the plate's keys and writes heading, district and shadow.
LookupOutcome LookupPlate(PlateDisplay& display, AllocationTable& table, const QLocale& locale);

}  // namespace korvalin

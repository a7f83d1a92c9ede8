#pragma once

#include <QString>

#include <array>
#include <optional>

namespace korvalin {

// One row of the allocation table: a series key ("34" + letters, or a group
// ending in literal "?", or "FB"/"GS" with a block digit) and the office for
// each length of the plate number, 2 to 5 digits. A missing office is null.
struct AllocationRow {
  QString seriesKey;
  std::array<std::optional<QString>, 4> offices;  // 2Rakam, 3Rakam, 4Rakam, 5Rakam

  friend bool operator==(const AllocationRow&, const AllocationRow&) = default;
};

}  // namespace korvalin

#include "data/AllocationTable.h"

#include <algorithm>

namespace korvalin {

AllocationTable::AllocationTable(std::vector<AllocationRow> rows) : rows_(std::move(rows)) {
  // Searches compare QStrings, so keep the rows in QString order (for the
  // ASCII keys the same as the database's byte order; stable for equal keys).
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const AllocationRow& a, const AllocationRow& b) { return a.seriesKey < b.seriesKey; });
  firstRowOfKey_.reserve(static_cast<qsizetype>(rows_.size()));
  // Walk backwards: insert() replaces, so the first row of a key is the one kept.
  for (qsizetype i = static_cast<qsizetype>(rows_.size()) - 1; i >= 0; --i)
    firstRowOfKey_.insert(rows_[static_cast<size_t>(i)].seriesKey, i);
}

const AllocationRow* AllocationTable::FindFirst(const QString& key) const {
  const auto found = firstRowOfKey_.constFind(key);
  return found == firstRowOfKey_.constEnd() ? nullptr : &rows_[static_cast<size_t>(*found)];
}

const std::optional<QString>& AllocationTable::Column(const AllocationRow& row, int index) {
  static const std::optional<QString> none;
  if (index < 1 || index > static_cast<int>(row.offices.size())) return none;
  return row.offices[static_cast<size_t>(index - 1)];
}

}  // namespace korvalin

#include "data/AllocationTable.h"

#include <algorithm>

namespace korvalin {

AllocationTable::AllocationTable(std::vector<AllocationRow> rows) : rows_(std::move(rows)) {
  // Searches compare QStrings, so keep the rows in QString order (for the
  // ASCII keys the same as the database's byte order; stable for equal keys).
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const AllocationRow& a, const AllocationRow& b) { return a.seriesKey < b.seriesKey; });
  std::size_t slots = 16;
  while (slots < 2 * rows_.size()) slots *= 2;
  firstRowOfKey_.assign(slots, -1);
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    std::int32_t& slot = firstRowOfKey_[SlotOf(rows_[i].seriesKey)];
    if (slot < 0) slot = static_cast<std::int32_t>(i);  // the first row of a key is the one kept
  }
}

namespace {

// FNV-1a over the UTF-16 units: keys are a handful of units, shorter than
// what general-purpose string hashes are made for.
std::uint32_t KeyHash(QStringView key) {
  std::uint32_t hash = 2166136261u;
  for (const QChar c : key) hash = (hash ^ c.unicode()) * 16777619u;
  return hash;
}

}  // namespace

// The slot holding `key`'s first row, or the empty slot where it would go.
std::size_t AllocationTable::SlotOf(QStringView key) const {
  const std::size_t mask = firstRowOfKey_.size() - 1;
  for (std::size_t slot = KeyHash(key) & mask;; slot = (slot + 1) & mask) {
    const std::int32_t row = firstRowOfKey_[slot];
    if (row < 0 || rows_[static_cast<std::size_t>(row)].seriesKey == key) return slot;
  }
}

const AllocationRow* AllocationTable::FindFirst(QStringView key) const {
  const std::int32_t row = firstRowOfKey_[SlotOf(key)];
  return row < 0 ? nullptr : &rows_[static_cast<std::size_t>(row)];
}

const std::optional<QString>& AllocationTable::Column(const AllocationRow& row, int index) {
  static const std::optional<QString> none;
  if (index < 1 || index > static_cast<int>(row.offices.size())) return none;
  return row.offices[static_cast<size_t>(index - 1)];
}

}  // namespace korvalin

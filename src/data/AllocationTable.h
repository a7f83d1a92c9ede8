#pragma once

#include "data/AllocationRow.h"

#include <QString>
#include <QStringView>

#include <cstdint>

#include <optional>
#include <vector>

namespace korvalin {

// Table PlakaHarfGrubu, read once and never changed after: the rows in
// ascending order of Plaka (rows of equal keys in stored order) and an index
// of the first row of every key. Searches are const and keep no position, so
// one table may serve any number of lookups.
class AllocationTable {
public:
  explicit AllocationTable(std::vector<AllocationRow> rows);

  // The first row whose Plaka equals `key` exactly ("?" is an ordinary
  // character), or null when there is none.
  const AllocationRow* FindFirst(QStringView key) const;

  // Column 1..4 (2Rakam..5Rakam) of `row`: its office, or nothing when the
  // column is null. Any other index reads as null.
  static const std::optional<QString>& Column(const AllocationRow& row, int index);

  // Every row in table order.
  const std::vector<AllocationRow>& Rows() const { return rows_; }

private:
  // An open-addressed index of each key's first row, looked up with a view
  // (a lookup's keys are not strings of their own): slots hold row numbers,
  // -1 when empty, and are at least twice as many as the rows.
  std::size_t SlotOf(QStringView key) const;

  std::vector<AllocationRow> rows_;
  std::vector<std::int32_t> firstRowOfKey_;
};

}  // namespace korvalin

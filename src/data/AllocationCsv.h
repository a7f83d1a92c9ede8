#pragma once

#include "data/AllocationRow.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace korvalin {

// The header line of the allocation data file.
inline constexpr char kAllocationCsvHeader[] = "Plaka,2Rakam,3Rakam,4Rakam,5Rakam";

// Reads the allocation data file: UTF-8, the header above, five cells a line,
// an empty cell is null. Cells are plain text (no quoting; no cell holds a
// comma). Rows keep the file's order. On a malformed file returns nullopt and
// says which line is wrong in *error.
std::optional<std::vector<AllocationRow>> ReadAllocationCsv(const QByteArray& text, QString* error);

}  // namespace korvalin

#pragma once

#include "common/Result.h"
#include "data/DataError.h"
#include "data/AllocationRow.h"

#include <QByteArray>

#include <vector>

namespace korvalin {

// Reads the allocation data file: UTF-8, the header of the table's column
// names, five cells a line, an empty cell is null. Cells are plain text (no
// quoting; no cell holds a comma). Rows keep the file's order. A malformed
// file is a DataError::Malformed whose message names the wrong line.
Result<std::vector<AllocationRow>, DataError> ReadAllocationCsv(const QByteArray& text);

}  // namespace korvalin

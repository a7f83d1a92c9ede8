#pragma once

#include "common/Result.h"
#include "data/DataError.h"
#include "data/AllocationRow.h"

#include <QString>

#include <vector>

namespace korvalin {

// Writes a new SQLite database file holding table PlakaHarfGrubu with the five
// text columns, rows inserted in the given order. Replaces an existing file.
// Used at build time to make the embedded database, and by tests.
Result<void, DataError> BuildAllocationDatabase(const std::vector<AllocationRow>& rows, const QString& path);

}  // namespace korvalin

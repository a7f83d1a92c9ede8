#pragma once

#include "data/AllocationRow.h"

#include <QString>

#include <vector>

namespace korvalin {

// Writes a new SQLite database file holding table PlakaHarfGrubu with the five
// text columns, rows inserted in the given order. Replaces an existing file.
// Used at build time to make the embedded database, and by tests.
bool BuildAllocationDatabase(const std::vector<AllocationRow>& rows, const QString& path, QString* error);

}  // namespace korvalin

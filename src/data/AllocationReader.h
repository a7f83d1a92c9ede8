#pragma once

#include "common/Result.h"
#include "data/DataError.h"
#include "data/AllocationRow.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace korvalin {

// Reads every row of PlakaHarfGrubu from a SQLite database file (opened read
// only, links not followed) or from a database image in memory. Rows come in
// ascending order of Plaka; equal keys keep their stored order. Errors carry
// a DataError code and a Turkish message.
Result<std::vector<AllocationRow>, DataError> ReadAllocationRowsFromFile(const QString& path);
Result<std::vector<AllocationRow>, DataError> ReadAllocationRowsFromImage(const QByteArray& image);

}  // namespace korvalin

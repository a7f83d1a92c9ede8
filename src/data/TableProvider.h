#pragma once

#include "common/Result.h"
#include "data/DataError.h"

namespace korvalin {

class AllocationTable;

// Hands out the allocation table. The first call opens it (and may write the
// database file); later calls give the same table. A failed open is returned
// as the error, and the next call tries again. The table is never null on
// success and lives as long as the provider.
class TableProvider {
public:
  virtual ~TableProvider() = default;
  virtual Result<const AllocationTable*, DataError> Table() = 0;
};

}  // namespace korvalin

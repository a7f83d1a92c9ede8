#pragma once

#include "data/AllocationTable.h"
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"

namespace korvalin::test {

// The built-in table, opened once per test program and shared by its tests.
inline EmbeddedTable& SharedTables() {
  static EmbeddedTable tables(LoadDatabaseResource());
  return tables;
}

inline const AllocationTable& SharedTable() {
  return *SharedTables().Table().value();
}

}  // namespace korvalin::test

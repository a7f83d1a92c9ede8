#pragma once

#include "data/AllocationTable.h"
#include "data/DataError.h"
#include "data/TableProvider.h"

#include <QByteArray>

#include <memory>

namespace korvalin {

// The table read from the allocation data file's text (the CSV the database
// is built from), in memory. The command line answers from it: it needs no
// database engine for a table of a few hundred rows, and the table is the
// same as the database's, row for row.
class TextTable final : public TableProvider {
public:
  explicit TextTable(QByteArray text);
  ~TextTable() override;

  Result<const AllocationTable*, DataError> Table() override;

private:
  QByteArray text_;
  std::unique_ptr<const AllocationTable> table_;
};

}  // namespace korvalin

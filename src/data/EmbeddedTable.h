#pragma once

#include "data/DataError.h"
#include "data/AllocationTable.h"
#include "data/TableProvider.h"

#include <QByteArray>

#include <memory>

namespace korvalin {

class DatabaseFile;

// The table of the embedded database. With a `file`, the first Table() writes
// the database there and reads the table from that file; when the file cannot
// be written or read, the embedded image answers from memory instead (the
// file's failure is logged). Without a file the table is read from memory.
class EmbeddedTable final : public TableProvider {
public:
  explicit EmbeddedTable(QByteArray image, DatabaseFile* file = nullptr);
  ~EmbeddedTable() override;

  Result<const AllocationTable*, DataError> Table() override;

  // Whether the open table was read from the written database file.
  bool OpenedFromFile() const { return fromFile_; }

private:
  QByteArray image_;
  DatabaseFile* file_;
  std::unique_ptr<const AllocationTable> table_;
  bool fromFile_ = false;
};

}  // namespace korvalin

/*
 * Opens the table once and keeps it, trying the file on disk before the image in memory.
 * Extraction and reading must both succeed for the file to count; otherwise the image is read, and
 * only a failure there reaches the caller.
 */
#include "data/EmbeddedTable.h"

#include "data/AllocationReader.h"
#include "data/DatabaseFile.h"

#include <QDebug>

namespace korvalin {

EmbeddedTable::EmbeddedTable(QByteArray image, DatabaseFile* file) : image_(std::move(image)), file_(file) {}

EmbeddedTable::~EmbeddedTable() = default;

Result<const AllocationTable*> EmbeddedTable::Table() {
  if (table_) return table_.get();
  if (file_) {
    Result<void> written = file_->ExtractDatabase(image_);
    if (written) {
      Result<std::vector<AllocationRow>> rows = ReadAllocationRowsFromFile(file_->Path());
      if (rows) {
        table_ = std::make_unique<const AllocationTable>(std::move(rows).value());
        fromFile_ = true;
        return table_.get();
      }
      // A failed read takes the place of the write result, so the one warning below covers both
      // cases.
      written = rows.error();
    }
    // A read-only directory, say: the embedded database answers from memory.
    qWarning().noquote() << file_->Path() << written.error().message;
  }
  Result<std::vector<AllocationRow>> rows = ReadAllocationRowsFromImage(image_);
  if (!rows) return rows.error();
  table_ = std::make_unique<const AllocationTable>(std::move(rows).value());
  return table_.get();
}

}  // namespace korvalin

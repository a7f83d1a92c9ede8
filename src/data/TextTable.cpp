/*
 * Parses the CSV text on the first request and keeps the table, so later calls return the same
 * pointer. A failure stores nothing, and the next call parses the text again.
 */
#include "data/TextTable.h"

#include "data/AllocationCsv.h"

namespace korvalin {

TextTable::TextTable(QByteArray text) : text_(std::move(text)) {}

TextTable::~TextTable() = default;

Result<const AllocationTable*, DataError> TextTable::Table() {
  if (table_) return table_.get();
  if (text_.isEmpty()) return Failure<DataError>{DataError::MissingImage, QStringLiteral(u"gömülü tablo yok")};
  Result<std::vector<AllocationRow>, DataError> rows = ReadAllocationCsv(text_);
  if (!rows) return Failure<DataError>{DataError::Malformed, QStringLiteral(u"tablo bozuk: ") + rows.error().message};
  table_ = std::make_unique<const AllocationTable>(std::move(rows).value());
  return table_.get();
}

}  // namespace korvalin

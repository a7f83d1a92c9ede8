/*
 * Parses the CSV text into a table on the first successful call and afterwards hands out a pointer
 * to that same object, which this class owns.
 */
#include "data/TextTable.h"

#include "data/AllocationCsv.h"

#include <QCoreApplication>

namespace korvalin {

TextTable::TextTable(QByteArray text) : text_(std::move(text)) {}

TextTable::~TextTable() = default;

Result<const AllocationTable*, DataError> TextTable::Table() {
  if (table_) return table_.get();
  if (text_.isEmpty())
    return Failure<DataError>{DataError::MissingImage, QCoreApplication::translate("korvalin::DataError", "gömülü tablo yok")};
  Result<std::vector<AllocationRow>, DataError> rows = ReadAllocationCsv(text_);
  // Whatever code the parser gave, callers see Malformed; its message fills %1, so the line it
  // names survives.
  if (!rows)
    return Failure<DataError>{DataError::Malformed, QCoreApplication::translate("korvalin::DataError", "tablo bozuk: %1")
                                                        .arg(rows.error().message)};
  table_ = std::make_unique<const AllocationTable>(std::move(rows).value());
  return table_.get();
}

}  // namespace korvalin

/*
 * Parses the allocation data into rows, splitting the text at line feeds and each line at commas.
 * The header must match the schema's column names exactly, because cells are then assigned by
 * position. The first bad line ends the read with its number, and no partial rows are returned.
 */
#include "data/AllocationCsv.h"

#include "data/AllocationSchema.h"
#include "data/DataError.h"

#include <QList>

namespace korvalin {

namespace {

Error Malformed(qsizetype line, const QString& why) {
  return Error(DataError::Malformed, QStringLiteral("line %1: %2").arg(line).arg(why));
}

Result<AllocationRow> ReadLine(const QByteArray& line, qsizetype lineNumber) {
  // Splitting at each comma would cut a quoted cell apart, so any quote is refused.
  if (line.contains('"')) return Malformed(lineNumber, QStringLiteral("quoted cells are not supported"));
  const QList<QByteArray> cells = line.split(',');
  if (cells.size() != 5) return Malformed(lineNumber, QStringLiteral("expected 5 cells, found %1").arg(cells.size()));
  if (cells[0].isEmpty()) return Malformed(lineNumber, QStringLiteral("empty key"));
  AllocationRow row;
  row.seriesKey = QString::fromUtf8(cells[0]);
  // Cells 1 to 4 fill offices 0 to 3. "34A,,X,," sets only offices[1]; the empty cells stay null.
  for (size_t c = 0; c < 4; ++c)
    if (!cells[static_cast<qsizetype>(c) + 1].isEmpty())
      row.offices[c] = QString::fromUtf8(cells[static_cast<qsizetype>(c) + 1]);
  return row;
}

}  // namespace

Result<std::vector<AllocationRow>> ReadAllocationCsv(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  // Drops the empty piece after a final newline. A blank line elsewhere stays and fails as one
  // cell instead of five.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (lines.isEmpty()) return Malformed(1, QStringLiteral("empty file"));
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  if (lines.first() != QByteArray::fromStdString(schema::CsvHeader()))
    return Malformed(1, QStringLiteral("unexpected header"));

  std::vector<AllocationRow> rows;
  rows.reserve(static_cast<size_t>(lines.size() - 1));
  for (qsizetype i = 1; i < lines.size(); ++i) {
    Result<AllocationRow> row = ReadLine(lines[i], i + 1);
    if (!row) return row.error();
    rows.push_back(std::move(row).value());
  }
  return rows;
}

}  // namespace korvalin

/*
 * Turns CSV text into rows in file order, all or nothing: the first bad line ends the parse with
 * its number and a reason. The format is strict: an exact header, then five unquoted cells to a
 * line, the first of them not empty.
 */
#include "data/AllocationCsv.h"

#include <QList>

namespace korvalin {

std::optional<std::vector<AllocationRow>> ReadAllocationCsv(const QByteArray& text, QString* error) {
  auto fail = [error](int line, const QString& why) -> std::optional<std::vector<AllocationRow>> {
    if (error) *error = QStringLiteral("line %1: %2").arg(line).arg(why);
    return std::nullopt;
  };

  QList<QByteArray> lines = text.split('\n');
  // Text that ends in a newline splits into one extra empty piece, which must not count as a row.
  // A blank line between rows still fails the cell count.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (lines.isEmpty()) return fail(1, QStringLiteral("empty file"));
  for (QByteArray& line : lines)
    if (line.endsWith('\r')) line.chop(1);
  if (lines.first() != kAllocationCsvHeader) return fail(1, QStringLiteral("unexpected header"));

  std::vector<AllocationRow> rows;
  rows.reserve(lines.size() - 1);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const int lineNumber = static_cast<int>(i) + 1;
    if (lines[i].contains('"')) return fail(lineNumber, QStringLiteral("quoted cells are not supported"));
    const QList<QByteArray> cells = lines[i].split(',');
    if (cells.size() != 5) return fail(lineNumber, QStringLiteral("expected 5 cells, found %1").arg(cells.size()));
    if (cells[0].isEmpty()) return fail(lineNumber, QStringLiteral("empty key"));
    AllocationRow row;
    row.plaka = QString::fromUtf8(cells[0]);
    // An empty cell leaves its office unset: "K,,X,," fills only offices[1].
    for (int c = 0; c < 4; ++c)
      if (!cells[c + 1].isEmpty()) row.offices[c] = QString::fromUtf8(cells[c + 1]);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace korvalin

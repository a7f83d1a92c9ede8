#pragma once

#include "data/AllocationRow.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <vector>

namespace korvalin {

class DatabaseFile;

// The value of one office column in the current row.
struct Cell {
  enum class State { Text, Null, Unreadable };
  State state = State::Unreadable;
  QString text;
};

// Read-only handle on table PlakaHarfGrubu. Opening reads every row, in
// ascending order of Plaka with rows of equal keys in stored order, into
// memory; searches run there. Once open it stays open for the rest of the run.
class AllocationTable {
public:
  // `image` is the embedded SQLite database. With a `file`, EnsureOpen first
  // writes the image there and opens the table from that file; when the file
  // cannot be written or read, it opens the image in memory instead. Without
  // a file, the table is always read from memory.
  explicit AllocationTable(QByteArray image, DatabaseFile* file = nullptr);

  // Opens the table when it is closed; does nothing when it is open. A failed
  // open leaves the handle closed, and the next call tries again.
  bool EnsureOpen(QString* error = nullptr);
  bool IsOpen() const { return open_; }
  // Whether the open table was read from the written database file.
  bool OpenedFromFile() const { return fromFile_; }

  // Moves to the first row whose Plaka equals `key` exactly ("?" is an ordinary
  // character). Not found, or a closed table: position at end-of-table.
  bool FindFirst(const QString& key);

  // Column 1..4 (2Rakam..5Rakam) of the current row. Unreadable at
  // end-of-table, on a closed table or for another index.
  Cell Column(int index) const;

  // Every row in table order (empty while closed).
  const std::vector<AllocationRow>& Rows() const { return rows_; }

private:
  bool Load(std::vector<AllocationRow> rows);

  QByteArray image_;
  DatabaseFile* file_;
  bool open_ = false;
  bool fromFile_ = false;
  std::vector<AllocationRow> rows_;
  QHash<QString, int> firstRowOfKey_;
  int position_ = -1;
};

// Reads every row of PlakaHarfGrubu from a SQLite database file (opened read
// only, links not followed) or from a database image in memory. Rows come in
// ascending order of Plaka; equal keys keep their stored order.
bool ReadAllocationRowsFromFile(const QString& path, std::vector<AllocationRow>* rows, QString* error);
bool ReadAllocationRowsFromImage(const QByteArray& image, std::vector<AllocationRow>* rows, QString* error);

}  // namespace korvalin

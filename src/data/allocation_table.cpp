#include "data/AllocationTable.h"

#include "data/DatabaseFile.h"
#include "data/Sqlite.h"

#include <QFile>

#include <algorithm>

namespace korvalin {

namespace {

constexpr char kSelectRows[] =
    "SELECT Plaka, \"2Rakam\", \"3Rakam\", \"4Rakam\", \"5Rakam\" FROM PlakaHarfGrubu ORDER BY Plaka, rowid";

bool Fail(QString* error, const QString& why) {
  if (error) *error = why;
  return false;
}

// SQLite reads a last page that is cut short as if it ended in zeros: a
// database cut inside its last page would give a damaged office, not an
// error. (A database missing whole pages is reported by SQLite itself.)
bool WholePages(sqlite3* db, QString* error) {
  sqlite3_file* file = nullptr;
  sqlite3_int64 size = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods ||
      file->pMethods->xFileSize(file, &size) != SQLITE_OK)
    return Fail(error, QStringLiteral("cannot measure the database"));
  sqlite::Statement pageSize = sqlite::Prepare(db, "PRAGMA page_size");
  if (!pageSize || sqlite3_step(pageSize.get()) != SQLITE_ROW) return Fail(error, sqlite::ErrorText(db, "page size"));
  const sqlite3_int64 page = sqlite3_column_int64(pageSize.get(), 0);
  if (page <= 0 || size % page != 0)
    return Fail(error, QStringLiteral("the database is cut short: %1 bytes in pages of %2").arg(size).arg(page));
  return true;
}

bool ReadRows(sqlite3* db, std::vector<AllocationRow>* rows, QString* error) {
  // SQLite would read a double-quoted name that names no column as a text
  // literal: a table without "3Rakam" would answer "3Rakam" as an office.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  if (!WholePages(db, error)) return false;
  sqlite::Statement select = sqlite::Prepare(db, kSelectRows);
  if (!select) return Fail(error, sqlite::ErrorText(db, "query"));
  std::vector<AllocationRow> read;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    AllocationRow row;
    for (int c = 0; c < 5; ++c) {
      const int type = sqlite3_column_type(select.get(), c);
      if (type == SQLITE_NULL && c > 0) continue;
      if (type != SQLITE_TEXT) return Fail(error, QStringLiteral("row %1: column %2 is not text").arg(read.size() + 1).arg(c));
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), c));
      const QString value = QString::fromUtf8(text, sqlite3_column_bytes(select.get(), c));
      if (c == 0)
        row.plaka = value;
      else
        row.offices[c - 1] = value;
    }
    read.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) return Fail(error, sqlite::ErrorText(db, "read"));
  // SQLite sorts by bytes; searches compare QStrings, so keep the vector in
  // QString order too (the same for the ASCII keys, and stable for equal keys).
  std::stable_sort(read.begin(), read.end(),
                   [](const AllocationRow& a, const AllocationRow& b) { return a.plaka < b.plaka; });
  *rows = std::move(read);
  return true;
}

}  // namespace

bool ReadAllocationRowsFromFile(const QString& path, std::vector<AllocationRow>* rows, QString* error) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) return Fail(error, sqlite::ErrorText(raw, "open"));
  return ReadRows(db.get(), rows, error);
}

bool ReadAllocationRowsFromImage(const QByteArray& image, std::vector<AllocationRow>* rows, QString* error) {
  if (image.isEmpty()) return Fail(error, QStringLiteral("the embedded database is missing"));
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) return Fail(error, sqlite::ErrorText(raw, "open"));
  // The image is only read: SQLite works on our buffer and never frees it.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(image.constData()));
  if (sqlite3_deserialize(db.get(), "main", bytes, image.size(), image.size(), SQLITE_DESERIALIZE_READONLY) !=
      SQLITE_OK)
    return Fail(error, sqlite::ErrorText(db.get(), "load image"));
  return ReadRows(db.get(), rows, error);
}

AllocationTable::AllocationTable(QByteArray image, DatabaseFile* file) : image_(std::move(image)), file_(file) {}

bool AllocationTable::EnsureOpen(QString* error) {
  if (open_) return true;
  std::vector<AllocationRow> rows;
  if (file_ && file_->ExtractDatabase(image_, error) && ReadAllocationRowsFromFile(file_->Path(), &rows, error)) {
    fromFile_ = true;
    return Load(std::move(rows));
  }
  // The file could not be written or read (a read-only directory, say): the
  // embedded database answers from memory instead.
  if (!ReadAllocationRowsFromImage(image_, &rows, error)) return false;
  return Load(std::move(rows));
}

bool AllocationTable::Load(std::vector<AllocationRow> rows) {
  rows_ = std::move(rows);
  firstRowOfKey_.clear();
  firstRowOfKey_.reserve(static_cast<qsizetype>(rows_.size()));
  // Walk backwards: insert() replaces, so the first row of a key is the one kept.
  for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) firstRowOfKey_.insert(rows_[i].plaka, i);
  open_ = true;
  position_ = -1;
  return true;
}

bool AllocationTable::FindFirst(const QString& key) {
  position_ = open_ ? firstRowOfKey_.value(key, -1) : -1;
  return position_ >= 0;
}

Cell AllocationTable::Column(int index) const {
  if (position_ < 0 || index < 1 || index > 4) return {};
  const std::optional<QString>& office = rows_[static_cast<size_t>(position_)].offices[static_cast<size_t>(index - 1)];
  if (!office) return {Cell::State::Null, {}};
  return {Cell::State::Text, *office};
}

}  // namespace korvalin

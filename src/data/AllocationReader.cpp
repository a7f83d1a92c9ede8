#include "data/AllocationReader.h"

#include "data/AllocationSchema.h"
#include "data/DataError.h"
#include "data/Sqlite.h"

#include <QCoreApplication>
#include <QFile>

namespace korvalin {

namespace {

// Why the data could not be read, for a person: in the program's language.
struct Reason {
  Q_DECLARE_TR_FUNCTIONS(korvalin::DataError)
};

Failure<DataError> DataFailure(DataError code, const QString& what, sqlite3* db = nullptr) {
  QString message = what;
  if (db) message += Reason::tr(" (SQLite kodu %1)").arg(sqlite3_extended_errcode(db));
  return {code, message};
}

// SQLite reads a last page that is cut short as if it ended in zeros: a
// database cut inside its last page would give a damaged office, not an
// error. (A database missing whole pages is reported by SQLite itself.)
Result<void, DataError> WholePages(sqlite3* db) {
  sqlite3_file* file = nullptr;
  sqlite3_int64 size = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods ||
      file->pMethods->xFileSize(file, &size) != SQLITE_OK)
    return DataFailure(DataError::OpenFailed, Reason::tr("veritabanının boyu ölçülemedi"));
  sqlite::Statement pageSize = sqlite::Prepare(db, "PRAGMA page_size");
  if (!pageSize || sqlite3_step(pageSize.get()) != SQLITE_ROW)
    return DataFailure(DataError::OpenFailed, Reason::tr("veritabanının sayfa boyu okunamadı"), db);
  const sqlite3_int64 page = sqlite3_column_int64(pageSize.get(), 0);
  if (page <= 0 || size % page != 0)
    return DataFailure(DataError::Damaged,
                   Reason::tr("veritabanı eksik: %1 bayt, sayfa boyu %2").arg(size).arg(page));
  return {};
}

// One row of the query: a text key and four text-or-null offices.
Result<AllocationRow, DataError> ReadRow(sqlite3_stmt* select, size_t number) {
  AllocationRow row;
  for (int c = 0; c < 5; ++c) {
    const int type = sqlite3_column_type(select, c);
    if (type == SQLITE_NULL && c > 0) continue;
    if (type != SQLITE_TEXT)
      return DataFailure(DataError::Damaged, Reason::tr("satır %1, sütun %2 metin değil").arg(number).arg(c));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, c));
    const QString value = QString::fromUtf8(text, sqlite3_column_bytes(select, c));
    if (c == 0)
      row.seriesKey = value;
    else
      row.offices[static_cast<size_t>(c - 1)] = value;
  }
  return row;
}

Result<std::vector<AllocationRow>, DataError> ReadRows(sqlite3* db) {
  // SQLite would read a double-quoted name that names no column as a text
  // literal: a table without "3Rakam" would answer "3Rakam" as an office.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  if (Result<void, DataError> pages = WholePages(db); !pages) return pages.error();
  sqlite::Statement select = sqlite::Prepare(db, schema::SelectRowsSql().c_str());
  if (!select) return DataFailure(DataError::Damaged, Reason::tr("plaka tablosu sorgulanamadı"), db);
  std::vector<AllocationRow> rows;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    Result<AllocationRow, DataError> row = ReadRow(select.get(), rows.size() + 1);
    if (!row) return row.error();
    rows.push_back(std::move(row).value());
  }
  if (rc != SQLITE_DONE) return DataFailure(DataError::Damaged, Reason::tr("plaka tablosu okunamadı"), db);
  return rows;
}

}  // namespace

Result<std::vector<AllocationRow>, DataError> ReadAllocationRowsFromFile(const QString& path) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) return DataFailure(DataError::OpenFailed, Reason::tr("veritabanı dosyası açılamadı"), raw);
  return ReadRows(db.get());
}

Result<std::vector<AllocationRow>, DataError> ReadAllocationRowsFromImage(const QByteArray& image) {
  if (image.isEmpty()) return DataFailure(DataError::MissingImage, Reason::tr("gömülü veritabanı yok"));
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) return DataFailure(DataError::OpenFailed, Reason::tr("bellekte veritabanı açılamadı"), raw);
  // The image is only read: SQLite works on our buffer and never frees it.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(image.constData()));
  if (sqlite3_deserialize(db.get(), "main", bytes, image.size(), image.size(), SQLITE_DESERIALIZE_READONLY) !=
      SQLITE_OK)
    return DataFailure(DataError::Damaged, Reason::tr("gömülü veritabanı yüklenemedi"), db.get());
  return ReadRows(db.get());
}

}  // namespace korvalin

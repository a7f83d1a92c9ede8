#include "data/AllocationReader.h"

#include "data/AllocationSchema.h"
#include "data/DataError.h"
#include "data/Sqlite.h"

#include <QFile>

namespace korvalin {

namespace {

Error Failure(DataError code, const QString& what, sqlite3* db = nullptr) {
  QString message = what;
  if (db) message += QStringLiteral(" (SQLite kodu %1)").arg(sqlite3_extended_errcode(db));
  return Error(code, message);
}

// SQLite reads a last page that is cut short as if it ended in zeros: a
// database cut inside its last page would give a damaged office, not an
// error. (A database missing whole pages is reported by SQLite itself.)
Result<void> WholePages(sqlite3* db) {
  sqlite3_file* file = nullptr;
  sqlite3_int64 size = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods ||
      file->pMethods->xFileSize(file, &size) != SQLITE_OK)
    return Failure(DataError::OpenFailed, QStringLiteral(u"veritabanının boyu ölçülemedi"));
  sqlite::Statement pageSize = sqlite::Prepare(db, "PRAGMA page_size");
  if (!pageSize || sqlite3_step(pageSize.get()) != SQLITE_ROW)
    return Failure(DataError::OpenFailed, QStringLiteral(u"veritabanının sayfa boyu okunamadı"), db);
  const sqlite3_int64 page = sqlite3_column_int64(pageSize.get(), 0);
  if (page <= 0 || size % page != 0)
    return Failure(DataError::Damaged,
                   QStringLiteral(u"veritabanı eksik: %1 bayt, sayfa boyu %2").arg(size).arg(page));
  return {};
}

// One row of the query: a text key and four text-or-null offices.
Result<AllocationRow> ReadRow(sqlite3_stmt* select, size_t number) {
  AllocationRow row;
  for (int c = 0; c < 5; ++c) {
    const int type = sqlite3_column_type(select, c);
    if (type == SQLITE_NULL && c > 0) continue;
    if (type != SQLITE_TEXT)
      return Failure(DataError::Damaged, QStringLiteral(u"satır %1, sütun %2 metin değil").arg(number).arg(c));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, c));
    const QString value = QString::fromUtf8(text, sqlite3_column_bytes(select, c));
    if (c == 0)
      row.seriesKey = value;
    else
      row.offices[static_cast<size_t>(c - 1)] = value;
  }
  return row;
}

Result<std::vector<AllocationRow>> ReadRows(sqlite3* db) {
  // SQLite would read a double-quoted name that names no column as a text
  // literal: a table without "3Rakam" would answer "3Rakam" as an office.
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  if (Result<void> pages = WholePages(db); !pages) return pages.error();
  sqlite::Statement select = sqlite::Prepare(db, schema::SelectRowsSql().c_str());
  if (!select) return Failure(DataError::Damaged, QStringLiteral(u"plaka tablosu sorgulanamadı"), db);
  std::vector<AllocationRow> rows;
  int rc;
  while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
    Result<AllocationRow> row = ReadRow(select.get(), rows.size() + 1);
    if (!row) return row.error();
    rows.push_back(std::move(row).value());
  }
  if (rc != SQLITE_DONE) return Failure(DataError::Damaged, QStringLiteral(u"plaka tablosu okunamadı"), db);
  return rows;
}

}  // namespace

Result<std::vector<AllocationRow>> ReadAllocationRowsFromFile(const QString& path) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) return Failure(DataError::OpenFailed, QStringLiteral(u"veritabanı dosyası açılamadı"), raw);
  return ReadRows(db.get());
}

Result<std::vector<AllocationRow>> ReadAllocationRowsFromImage(const QByteArray& image) {
  if (image.isEmpty()) return Failure(DataError::MissingImage, QStringLiteral(u"gömülü veritabanı yok"));
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr);
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) return Failure(DataError::OpenFailed, QStringLiteral(u"bellekte veritabanı açılamadı"), raw);
  // The image is only read: SQLite works on our buffer and never frees it.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(image.constData()));
  if (sqlite3_deserialize(db.get(), "main", bytes, image.size(), image.size(), SQLITE_DESERIALIZE_READONLY) !=
      SQLITE_OK)
    return Failure(DataError::Damaged, QStringLiteral(u"gömülü veritabanı yüklenemedi"), db.get());
  return ReadRows(db.get());
}

}  // namespace korvalin

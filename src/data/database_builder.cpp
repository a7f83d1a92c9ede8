#include "data/DatabaseBuilder.h"

#include "data/Sqlite.h"

#include <QFile>

namespace korvalin {

namespace {

bool Exec(sqlite3* db, const char* sql, QString* error) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  if (error) *error = sqlite::ErrorText(db, sql);
  return false;
}

bool BindText(sqlite3_stmt* statement, int index, const std::optional<QString>& text) {
  // A missing value is stored as NULL, while an empty string would be stored as text.
  if (!text) return sqlite3_bind_null(statement, index) == SQLITE_OK;
  const QByteArray utf8 = text->toUtf8();
  return sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}

}  // namespace

bool BuildAllocationDatabase(const std::vector<AllocationRow>& rows, const QString& path, QString* error) {
  QFile::remove(path);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // On an early return insert, declared later, is destroyed first; sqlite3_close refuses to close
  // while a statement is open.
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) {
    if (error) *error = sqlite::ErrorText(raw, "open");
    return false;
  }
  if (!Exec(db.get(), "PRAGMA page_size=4096; PRAGMA journal_mode=OFF;", error) ||
      !Exec(db.get(),
            "CREATE TABLE PlakaHarfGrubu ("
            " Plaka VARCHAR(20) NOT NULL,"
            " \"2Rakam\" VARCHAR(50), \"3Rakam\" VARCHAR(50),"
            " \"4Rakam\" VARCHAR(50), \"5Rakam\" VARCHAR(50))",
            error) ||
      !Exec(db.get(), "BEGIN", error))
    return false;

  sqlite::Statement insert = sqlite::Prepare(
      db.get(), "INSERT INTO PlakaHarfGrubu (Plaka, \"2Rakam\", \"3Rakam\", \"4Rakam\", \"5Rakam\") VALUES (?,?,?,?,?)");
  if (!insert) {
    if (error) *error = sqlite::ErrorText(db.get(), "prepare insert");
    return false;
  }
  for (const AllocationRow& row : rows) {
    bool bound = BindText(insert.get(), 1, row.plaka);
    for (int c = 0; c < 4; ++c) bound = bound && BindText(insert.get(), c + 2, row.offices[c]);
    if (!bound || sqlite3_step(insert.get()) != SQLITE_DONE) {
      if (error) *error = sqlite::ErrorText(db.get(), "insert");
      return false;
    }
    // Without the reset, binding the next row would fail: a statement that has been stepped takes
    // no new values.
    sqlite3_reset(insert.get());
  }
  insert.reset();
  return Exec(db.get(), "COMMIT", error);
}

}  // namespace korvalin

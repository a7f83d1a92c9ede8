#include "data/DatabaseBuilder.h"

#include "data/AllocationSchema.h"
#include "data/DataError.h"
#include "data/Sqlite.h"

#include <QFile>

namespace korvalin {

namespace {

Error WriteError(sqlite3* db, const char* doing) {
  return Error(DataError::WriteFailed, sqlite::ErrorText(db, doing));
}

Result<void> Exec(sqlite3* db, const std::string& sql) {
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return {};
  return WriteError(db, sql.c_str());
}

bool BindText(sqlite3_stmt* statement, int index, const std::optional<QString>& text) {
  if (!text) return sqlite3_bind_null(statement, index) == SQLITE_OK;
  // These bytes live only until the return, so SQLITE_TRANSIENT makes SQLite take its own copy.
  const QByteArray utf8 = text->toUtf8();
  return sqlite3_bind_text(statement, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT) ==
         SQLITE_OK;
}

Result<void> InsertRows(sqlite3* db, const std::vector<AllocationRow>& rows) {
  sqlite::Statement insert = sqlite::Prepare(db, schema::InsertRowSql().c_str());
  if (!insert) return WriteError(db, "prepare insert");
  for (const AllocationRow& row : rows) {
    bool bound = BindText(insert.get(), 1, row.seriesKey);
    // Parameters count from 1 and the key takes the first, so offices[0] goes to parameter 2 and
    // offices[3] to 5.
    for (size_t c = 0; c < 4; ++c) bound = bound && BindText(insert.get(), static_cast<int>(c) + 2, row.offices[c]);
    if (!bound || sqlite3_step(insert.get()) != SQLITE_DONE) return WriteError(db, "insert");
    sqlite3_reset(insert.get());
  }
  return {};
}

}  // namespace

Result<void> BuildAllocationDatabase(const std::vector<AllocationRow>& rows, const QString& path) {
  QFile::remove(path);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before rc is checked: a failed open can still hand back a handle, which supplies the
  // error text and must be closed.
  sqlite::Database db(raw);
  if (rc != SQLITE_OK) return WriteError(raw, "open");
  for (const std::string& step : {std::string("PRAGMA page_size=4096; PRAGMA journal_mode=OFF;"),
                                  schema::CreateTableSql(), std::string("BEGIN")})
    if (Result<void> done = Exec(db.get(), step); !done) return done;
  if (Result<void> inserted = InsertRows(db.get(), rows); !inserted) return inserted;
  return Exec(db.get(), "COMMIT");
}

}  // namespace korvalin

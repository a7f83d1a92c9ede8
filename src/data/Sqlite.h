#pragma once

#include <sqlite3.h>

#include <QString>

#include <memory>

namespace korvalin::sqlite {

// Owning handles for SQLite objects: closed and finalised when they go out of scope.
struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// The last error of `db` as text, prefixed with what was being done.
inline QString ErrorText(sqlite3* db, const char* doing) {
  return QStringLiteral("%1: %2").arg(QLatin1String(doing), QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"));
}

// Prepares `sql` (a fixed text: values are always bound, never pasted in).
inline Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(statement);
    return nullptr;
  }
  return Statement(statement);
}

}  // namespace korvalin::sqlite

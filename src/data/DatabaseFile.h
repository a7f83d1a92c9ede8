#pragma once

#include "common/Result.h"
#include "data/DataError.h"

#include <QByteArray>
#include <QString>

namespace korvalin {

// The database file that the window writes next to the executable on the
// first lookup of a run and deletes on close.
class DatabaseFile {
public:
  static const QString& FileName();  // "HarfGrubları.mdb"

  // `directory` is the application directory; the file lives directly in it.
  explicit DatabaseFile(const QString& directory);

  const QString& Path() const { return path_; }

  // Writes `image` as the database file, once per run: returns at once when
  // the file was already written in this run. Removes a leftover file of an
  // earlier run first (a directory at that name is never removed and makes the
  // extraction fail). Creates the file exclusively, so nothing planted at that
  // name is followed or written through, and a failed write leaves no file.
  // On failure the flag stays false and the next call tries again.
  Result<void, DataError> ExtractDatabase(const QByteArray& image);

  bool DbExtracted() const { return extracted_; }

  // The close command's step: removes the file if present. The caller
  // decides what a failure means (the close command goes on regardless).
  Result<void, DataError> DeleteFile() const;

private:
  QString path_;
  bool extracted_ = false;
};

}  // namespace korvalin

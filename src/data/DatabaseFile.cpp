/*
 * Keeps one database file on disk for a run: an old file is removed, the image is written to a new
 * one, and a flag then makes later extractions return at once. File system errors keep their
 * message but are returned under a DataError kind.
 */
#include "data/DatabaseFile.h"

#include "data/DataError.h"
#include "platform/FileSystem.h"

#include <QDir>

namespace korvalin {

const QString& DatabaseFile::FileName() {
  static const QString name = QStringLiteral(u"HarfGrubları.mdb");
  return name;
}

// Joined with the platform's own separator: "\\" on Windows.
DatabaseFile::DatabaseFile(const QString& directory)
    : path_(QDir::toNativeSeparators(QDir(directory).filePath(FileName()))) {}

Result<void> DatabaseFile::ExtractDatabase(const QByteArray& image) {
  if (extracted_) return {};
  if (Result<void> removed = DeleteFile(); !removed) return removed;
  if (image.isEmpty()) return Error(DataError::MissingImage, QStringLiteral(u"gömülü veritabanı yok"));
  if (Result<void> written = fs::WriteNewFile(path_, image); !written)
    return Error(DataError::WriteFailed, written.error().message);
  extracted_ = true;
  return {};
}

// Leaves extracted_ as it is, so a later extraction in the same run writes nothing.
Result<void> DatabaseFile::DeleteFile() const {
  if (Result<void> removed = fs::RemoveFile(path_); !removed)
    return Error(DataError::RemoveFailed, removed.error().message);
  return {};
}

}  // namespace korvalin

/*
 * Keeps one database file at a path fixed on construction, writing it from an image and removing
 * it again, and turns file-system failures into DataError codes that carry the original message.
 */
#include "data/DatabaseFile.h"

#include "data/DataError.h"
#include "platform/FileSystem.h"

#include <QCoreApplication>
#include <QDir>

namespace korvalin {

const QString& DatabaseFile::FileName() {
  static const QString name = QStringLiteral(u"HarfGrubları.mdb");
  return name;
}

// Joined with the platform's own separator: "\\" on Windows.
DatabaseFile::DatabaseFile(const QString& directory)
    : path_(QDir::toNativeSeparators(QDir(directory).filePath(FileName()))) {}

Result<void, DataError> DatabaseFile::ExtractDatabase(const QByteArray& image) {
  if (extracted_) return {};
  // Runs before the image is checked, so an empty image still clears the path and then returns
  // MissingImage.
  if (Result<void, DataError> removed = DeleteFile(); !removed) return removed;
  if (image.isEmpty()) return Failure{DataError::MissingImage, QCoreApplication::translate("korvalin::DataError", "gömülü veritabanı yok")};
  if (Result<void, FileError> written = fs::WriteNewFile(path_, image); !written)
    return Failure{DataError::WriteFailed, written.error().message};
  // DeleteFile is const and leaves this set, so extracting again after a deletion returns success
  // without writing.
  extracted_ = true;
  return {};
}

Result<void, DataError> DatabaseFile::DeleteFile() const {
  if (Result<void, FileError> removed = fs::RemoveFile(path_); !removed)
    return Failure{DataError::RemoveFailed, removed.error().message};
  return {};
}

}  // namespace korvalin

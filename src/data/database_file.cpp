/*
 * Writes the database image to disk at most once per run and removes it on request. The name is
 * cleared before the write and the flag is set last, so after a failure at either step the next
 * call starts over.
 */
#include "data/DatabaseFile.h"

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

bool DatabaseFile::ExtractDatabase(const QByteArray& image, QString* error) {
  if (extracted_) return true;
  if (!fs::RemoveFile(path_, error)) return false;
  if (image.isEmpty()) {
    if (error) *error = QStringLiteral("the embedded database is missing");
    return false;
  }
  if (!fs::WriteNewFile(path_, image, error)) return false;
  extracted_ = true;
  return true;
}

// With no result and no error text, the caller cannot tell whether the removal worked.
void DatabaseFile::DeleteFile() const {
  fs::RemoveFile(path_, nullptr);
}

}  // namespace korvalin

// Portable fallback for systems without POSIX file calls.
#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace korvalin::fs {

Result<void> WriteNewFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // NewOnly makes the open fail on a name already taken, so existing content is not overwritten.
  if (QFileInfo(path).isSymLink() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    return Error(FileError::NotCreated, QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
  // A short write counts as a failure, and flush() pushes out QFile's buffer so that a late error
  // shows here.
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  file.close();
  if (written && file.error() == QFileDevice::NoError) return {};
  // The message is built before remove(), which can replace the file's error text.
  Error failure(FileError::NotWritten, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
  file.remove();
  return failure;
}

Result<void> RemoveFile(const QString& path) {
  const QFileInfo info(path);
  // exists() follows links and is false for a dangling one, so isSymLink() keeps such a link from
  // passing as already gone.
  if (!info.exists() && !info.isSymLink()) return {};
  // isDir() follows links too: a link to a directory is removed as a link, a real directory is
  // refused.
  if (info.isDir() && !info.isSymLink())
    return Error(FileError::NotRemoved, QStringLiteral("will not remove directory %1").arg(path));
  QFile file(path);
  if (file.remove()) return {};
  return Error(FileError::NotRemoved, QStringLiteral("cannot remove %1: %2").arg(path, file.errorString()));
}

Result<void> ReplaceFile(const QString& from, const QString& to) {
  // std::filesystem::rename replaces an existing `to` itself, a link included.
  std::error_code failure;
  std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                          failure);
  if (!failure) return {};
  return Error(FileError::NotReplaced,
               QStringLiteral("cannot replace %1: %2").arg(to, QString::fromStdString(failure.message())));
}

bool Exists(const QString& path) {
  const QFileInfo info(path);
  // A dangling link counts as existing, because its name is taken.
  return info.exists() || info.isSymLink();
}

}  // namespace korvalin::fs

// Portable fallback for systems without POSIX file calls.
#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace korvalin::fs {

bool WriteNewFile(const QString& path, const QByteArray& bytes, QString* error) {
  QFile file(path);
  if (QFileInfo(path).isSymLink() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
    if (error) *error = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
    return false;
  }
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  file.close();
  if (written && file.error() == QFileDevice::NoError) return true;
  if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
  file.remove();
  return false;
}

bool RemoveFile(const QString& path, QString* error) {
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return true;
  if (info.isDir() && !info.isSymLink()) {
    if (error) *error = QStringLiteral("will not remove directory %1").arg(path);
    return false;
  }
  QFile file(path);
  if (file.remove()) return true;
  if (error) *error = QStringLiteral("cannot remove %1: %2").arg(path, file.errorString());
  return false;
}

bool ReplaceFile(const QString& from, const QString& to, QString* error) {
  // std::filesystem::rename replaces an existing `to` itself, a link included.
  std::error_code failure;
  std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                          failure);
  if (!failure) return true;
  if (error) *error = QStringLiteral("cannot replace %1: %2").arg(to, QString::fromStdString(failure.message()));
  return false;
}

bool Exists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

}  // namespace korvalin::fs

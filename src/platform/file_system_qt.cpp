// Portable fallback for systems without POSIX file calls.
#include "platform/FileSystem.h"

#include <QFile>
#include <QFileInfo>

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

bool Exists(const QString& path) {
  const QFileInfo info(path);
  return info.exists() || info.isSymLink();
}

}  // namespace korvalin::fs

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korvalin::test {

// The whole file at `path`, or `missing` when it cannot be read.
inline QByteArray FileBytes(const QString& path, const QByteArray& missing = {}) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : missing;
}

}  // namespace korvalin::test

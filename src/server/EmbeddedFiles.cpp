/*
 * Looks a name up under the resource prefix :/server/ and copies the whole resource into a new
 * string on each call.
 */
#include "server/EmbeddedFiles.h"

#include <QFile>
#include <QString>

namespace korvalin {

std::string EmbeddedFile(std::string_view name) {
  QFile file(QStringLiteral(":/server/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (!file.open(QIODevice::ReadOnly))
    qFatal("korvalin-sunucu: %s is missing from the program", file.fileName().toUtf8().constData());
  return file.readAll().toStdString();
}

}  // namespace korvalin

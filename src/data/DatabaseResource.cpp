/*
 * Copies the embedded database image into memory whole; a failed open gives no bytes.
 */
#include "data/DatabaseResource.h"

#include <QFile>

namespace korvalin {

QByteArray LoadDatabaseResource() {
  QFile resource(QStringLiteral(":/CUSTOM/101"));
  if (!resource.open(QIODevice::ReadOnly)) return {};
  return resource.readAll();
}

}  // namespace korvalin

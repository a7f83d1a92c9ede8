/*
 * Reads the embedded CSV whole; a failed open looks the same as empty content.
 */
#include "data/AllocationText.h"

#include <QFile>

namespace korvalin {

QByteArray LoadAllocationText() {
  QFile resource(QStringLiteral(":/data/allocations.csv"));
  if (!resource.open(QIODevice::ReadOnly)) return {};
  return resource.readAll();
}

}  // namespace korvalin

/*
 * Accepts an existing path that is neither a directory nor hidden (a dot name on Unix).
 */
#include "platform/FileProbe.h"

#include <QFileInfo>

namespace korvalin {

bool LocalFileProbe::PlainFileExists(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.exists() && !info.isDir() && !info.isHidden();
}

}  // namespace korvalin

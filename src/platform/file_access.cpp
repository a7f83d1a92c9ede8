/*
 * Forwards existence checks and removals to the fs functions and passes their results on
 * unchanged.
 */
#include "platform/FileAccess.h"

#include "platform/FileSystem.h"

namespace korvalin {

bool LocalFileAccess::Exists(const QString& path) {
  return fs::Exists(path);
}

Result<void, FileError> LocalFileAccess::Remove(const QString& path) {
  return fs::RemoveFile(path);
}

}  // namespace korvalin

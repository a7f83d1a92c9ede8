/*
 * Accepts a path that exists and is not a directory, hidden or a system file, using a single
 * attribute query for all of it.
 */
#include "platform/win/FileProbe.h"

#include <windows.h>

namespace korvalin {

bool LocalFileProbe::PlainFileExists(const QString& path) {
  if (path.isEmpty()) return false;
  const DWORD attributes = GetFileAttributesW(path.toStdWString().c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  constexpr DWORD NotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  return (attributes & NotPlain) == 0;
}

}  // namespace korvalin

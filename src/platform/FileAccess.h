#pragma once

#include "platform/FileSystem.h"

#include <QString>

namespace korvalin {

// The two file calls a window makes on a file it does not own: is anything
// there, and remove it.
class FileAccess {
public:
  virtual ~FileAccess() = default;
  // Whether anything (file, link, directory) exists at path; links are not followed.
  virtual bool Exists(const QString& path) = 0;
  // Removes the file or link at path itself, never a directory; succeeds when
  // nothing is left at that name.
  virtual Result<void, FileError> Remove(const QString& path) = 0;
};

// The local file system.
class LocalFileAccess final : public FileAccess {
public:
  bool Exists(const QString& path) override;
  Result<void, FileError> Remove(const QString& path) override;
};

}  // namespace korvalin

#pragma once

#include <QString>

namespace korvalin {

// Tests for a file the user would see in a listing.
class FileProbe {
public:
  virtual ~FileProbe() = default;
  // True when path names an existing file that is neither a directory, nor
  // hidden, nor a system file.
  virtual bool PlainFileExists(const QString& path) = 0;
};

// The local file system: the file's attributes.
class LocalFileProbe final : public FileProbe {
public:
  bool PlainFileExists(const QString& path) override;
};

}  // namespace korvalin

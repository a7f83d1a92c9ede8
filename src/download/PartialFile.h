#pragma once

#include "common/Result.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryFile>

#include <memory>
#include <optional>

namespace korvalin {

enum class PartialFileError { NotCreated, NotWritten, NotReplaced };

// A download's content on its way to its file. It is written, as it arrives,
// to a new temporary file beside the save name, and put in place of the save
// name only when complete. Whatever stood at the save name (a file, or a
// link) is replaced itself: a link's target is never written, and nothing is
// written outside the save name's directory. An uncommitted part is removed.
class PartialFile {
public:
  explicit PartialFile(const QString& saveFile);
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;

  // Appends data; once anything failed the content is no longer kept.
  void Append(const QByteArray& data);
  // Puts the content in place of the save name.
  Result<void, PartialFileError> Commit();

private:
  QString saveFile_;
  // Its handle is released only when the object goes: QTemporaryFile's
  // close() keeps it open, and Windows renames no open file.
  std::unique_ptr<QTemporaryFile> part_;
  std::optional<Failure<PartialFileError>> failure_;
};

}  // namespace korvalin

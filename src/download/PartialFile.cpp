#include "download/PartialFile.h"

#include "platform/FileSystem.h"

#include <QDebug>
#include <QFileInfo>

namespace korvalin {

namespace {

// A hidden name beside the save name; the random part keeps two parts apart.
QString PartTemplate(const QString& saveFile) {
  const QFileInfo info(saveFile);
  return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part-XXXXXX");
}

}  // namespace

PartialFile::PartialFile(const QString& saveFile)
    : saveFile_(saveFile), part_(std::make_unique<QTemporaryFile>(PartTemplate(saveFile))) {
  // Created exclusively under a new name, so nothing planted there is followed.
  // Asking for its name gives the part a directory entry at once (Qt may
  // otherwise keep it unnamed), so a download in progress shows beside its file.
  if (!part_->open() || part_->fileName().isEmpty())
    failure_ = Error(PartialFileError::NotCreated, QStringLiteral("cannot create a file beside %1: %2")
                                                       .arg(saveFile, part_->errorString()));
}

void PartialFile::Append(const QByteArray& data) {
  if (failure_ || data.isEmpty()) return;
  // Flushed at once: the bytes are on disk, not in a buffer, between notices.
  if (part_->write(data) != data.size() || !part_->flush())
    failure_ = Error(PartialFileError::NotWritten, QStringLiteral("cannot write %1: %2").arg(saveFile_, part_->errorString()));
}

Result<void> PartialFile::Commit() {
  if (failure_) return *failure_;
  if (!part_->flush())
    return Error(PartialFileError::NotWritten, QStringLiteral("cannot write %1: %2").arg(saveFile_, part_->errorString()));
  // As a file written anew would be, not private to its owner.
  part_->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
  // Released first (Windows renames no open file); from here on the part is
  // removed by name if it cannot take the save name's place.
  const QString partName = part_->fileName();
  part_->setAutoRemove(false);
  part_.reset();
  if (Result<void> replaced = fs::ReplaceFile(partName, saveFile_); !replaced) {
    failure_ = Error(PartialFileError::NotReplaced, replaced.error().message);
    if (Result<void> removed = fs::RemoveFile(partName); !removed) qWarning().noquote() << removed.error().message;
    return *failure_;
  }
  failure_ = Error(PartialFileError::NotReplaced, QStringLiteral("%1 is already in place").arg(saveFile_));
  return {};
}

}  // namespace korvalin

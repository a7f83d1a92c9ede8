#pragma once

#include "common/Result.h"

#include <QByteArray>
#include <QString>

namespace korvalin {

// What a file-system call could not do; the message names the file and the
// system's reason.
enum class FileError { NotCreated, NotWritten, NotRemoved, NotReplaced };

}  // namespace korvalin

namespace korvalin::fs {

// Creates `path` as a new file and writes `bytes` into it. Never follows or
// replaces anything already at that name (a planted link makes it fail).
// When a write fails, what was written is removed again, so no partial file
// is ever left behind.
Result<void, FileError> WriteNewFile(const QString& path, const QByteArray& bytes);

// Removes the file or link named `path` itself (never what a link points to,
// never a directory). Succeeds when nothing is left at that name.
Result<void, FileError> RemoveFile(const QString& path);

// Puts the file `from` in place of `to` in one step: whatever stood at `to`
// (a file, or a link) is replaced itself, never what a link points to.
Result<void, FileError> ReplaceFile(const QString& from, const QString& to);

// Whether anything (file, link, directory) exists at `path`. Links are not followed.
bool Exists(const QString& path);

}  // namespace korvalin::fs

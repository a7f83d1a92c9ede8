#pragma once

#include <QByteArray>
#include <QString>

namespace korvalin::fs {

// Creates `path` as a new file and writes `bytes` into it. Never follows or
// replaces anything already at that name (a planted link makes it fail).
// When a write fails, what was written is removed again, so no partial file
// is ever left behind.
bool WriteNewFile(const QString& path, const QByteArray& bytes, QString* error);

// Removes the file or link named `path` itself (never what a link points to,
// never a directory). True when nothing is left at that name.
bool RemoveFile(const QString& path, QString* error);

// Puts the file `from` in place of `to` in one step: whatever stood at `to`
// (a file, or a link) is replaced itself, never what a link points to.
bool ReplaceFile(const QString& from, const QString& to, QString* error);

// Whether anything (file, link, directory) exists at `path`. Links are not followed.
bool Exists(const QString& path);

}  // namespace korvalin::fs

/*
 * Creates, removes, replaces and looks up files with POSIX calls that act on the name itself, not
 * on the target of a symbolic link there. Failures carry the text of errno, so errno has to
 * survive from the failing call until Fail reads it.
 */
#include "platform/FileSystem.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvalin::fs {

namespace {

// The failure of the last call, from errno.
Failure<FileError> Fail(FileError code, const char* doing, const QString& path) {
  return Failure{code, QStringLiteral("%1 %2: %3").arg(QLatin1String(doing), path, QString::fromLocal8Bit(std::strerror(errno)))};
}

bool WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    // write() may take fewer bytes than asked: if 4 of 10 are taken, data moves on by 4 and 6 are
    // left.
    const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= n;
  }
  return true;
}

}  // namespace

Result<void, FileError> WriteNewFile(const QString& path, const QByteArray& bytes) {
  const QByteArray name = QFile::encodeName(path);
  // O_EXCL refuses a name that exists, so the file opened here is a new one.
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(FileError::NotCreated, "cannot create", path);

  struct stat created {};
  // Device and inode identify the new file later, when the descriptor is closed and only the name
  // is left.
  const bool haveIdentity = ::fstat(fd, &created) == 0;
  const bool written = WriteAll(fd, bytes);
  // Saved now because close() may overwrite errno.
  int failure = written ? 0 : errno;
  // close() can report a delayed write error, so its result counts as part of the write.
  const bool closed = ::close(fd) == 0;
  if (written && closed) return {};
  if (failure == 0) failure = errno;

  // Remove the partial file, but only if the name still refers to the file we created.
  struct stat now {};
  if (haveIdentity && ::lstat(name.constData(), &now) == 0 && now.st_dev == created.st_dev &&
      now.st_ino == created.st_ino)
    ::unlink(name.constData());
  // lstat() and unlink() may have changed errno since the failure.
  errno = failure;
  return Fail(FileError::NotWritten, "cannot write", path);
}

Result<void, FileError> RemoveFile(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  struct stat st {};
  if (::lstat(name.constData(), &st) != 0) {
    if (errno == ENOENT) return {};
    return Fail(FileError::NotRemoved, "cannot inspect", path);
  }
  if (S_ISDIR(st.st_mode)) {
    // No call has failed here, so errno is set by hand to give Fail its text.
    errno = EISDIR;
    return Fail(FileError::NotRemoved, "will not remove", path);
  }
  // ENOENT means the file vanished after lstat(), which is the wanted outcome.
  if (::unlink(name.constData()) != 0 && errno != ENOENT) return Fail(FileError::NotRemoved, "cannot remove", path);
  return {};
}

Result<void, FileError> ReplaceFile(const QString& from, const QString& to) {
  // rename(2) replaces the directory entry at `to`; it never follows a link there.
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) return {};
  return Fail(FileError::NotReplaced, "cannot replace", to);
}

bool Exists(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

}  // namespace korvalin::fs

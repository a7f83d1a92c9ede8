#include "platform/FileSystem.h"

#include <windows.h>
// windows.h names its own ReplaceFileW "ReplaceFile"; ours is fs::ReplaceFile.
#undef ReplaceFile

#include <algorithm>

namespace korvalin::fs {

namespace {

std::wstring Wide(const QString& path) {
  return path.toStdWString();
}

// The failure with the system's own text for `code`.
Error Fail(FileError error, const char* doing, const QString& path, DWORD code = GetLastError()) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const QString reason = text ? QString::fromWCharArray(text).trimmed() : QString::number(code);
  LocalFree(text);
  return Error(error, QStringLiteral("%1 %2: %3").arg(QLatin1String(doing), path, reason));
}

bool WriteAll(HANDLE file, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const DWORD chunk = static_cast<DWORD>(std::min<qsizetype>(left, 1 << 20));
    DWORD written = 0;
    if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0) return false;
    data += written;
    left -= written;
  }
  return true;
}

// Marks the open file for deletion, so exactly the file this handle refers to
// goes when the handle is closed, whatever has been put at its name meanwhile.
void DeleteOnClose(HANDLE file) {
  FILE_DISPOSITION_INFO disposition{};
  disposition.DeleteFile = TRUE;
  SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

}  // namespace

Result<void> WriteNewFile(const QString& path, const QByteArray& bytes) {
  // CREATE_NEW fails when anything is at that name; with the reparse-point
  // flag a planted link counts as something and is never followed.
  const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return Fail(FileError::NotCreated, "cannot create", path);

  const bool written = WriteAll(file, bytes) && FlushFileBuffers(file);
  const DWORD failure = written ? ERROR_SUCCESS : GetLastError();
  if (!written) DeleteOnClose(file);
  const bool closed = CloseHandle(file);
  if (written && closed) return {};
  return Fail(FileError::NotWritten, "cannot write", path, failure != ERROR_SUCCESS ? failure : GetLastError());
}

Result<void> RemoveFile(const QString& path) {
  const std::wstring name = Wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return {};
    return Fail(FileError::NotRemoved, "cannot inspect", path, code);
  }
  const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    // A link to a directory is removed as the link it is; a directory never.
    if (link && RemoveDirectoryW(name.c_str())) return {};
    return Fail(FileError::NotRemoved, "will not remove", path, link ? GetLastError() : ERROR_DIRECTORY);
  }
  if (DeleteFileW(name.c_str())) return {};
  const DWORD code = GetLastError();
  if (code == ERROR_FILE_NOT_FOUND) return {};
  return Fail(FileError::NotRemoved, "cannot remove", path, code);
}

Result<void> ReplaceFile(const QString& from, const QString& to) {
  // MoveFileExW replaces the directory entry at `to`, a link there included,
  // never what a link points to.
  if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING)) return {};
  return Fail(FileError::NotReplaced, "cannot replace", to);
}

bool Exists(const QString& path) {
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace korvalin::fs

#include "platform/FileSystem.h"

#include <windows.h>
// windows.h names its own ReplaceFileW "ReplaceFile"; ours is fs::ReplaceFile.
#undef ReplaceFile

#include <algorithm>
#include <optional>
#include <string>

namespace korvalin::fs {

namespace {

std::wstring Wide(const QString& path) {
  return path.toStdWString();
}

// The failure with the system's own text for `code`.
Failure<FileError> Fail(FileError error, const char* doing, const QString& path, DWORD code = GetLastError()) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const QString reason = text ? QString::fromWCharArray(text).trimmed() : QString::number(code);
  LocalFree(text);
  return Failure{error, QStringLiteral("%1 %2: %3").arg(QLatin1String(doing), path, reason)};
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

bool RunningUnderWine() {
  static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  return wine;
}

// The name the system resolves `path` to, links followed.
std::optional<std::wstring> FinalPath(const std::wstring& path) {
  const HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::wstring name(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), 0);
  if (length >= name.size()) {
    name.resize(length);
    length = GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), 0);
  }
  CloseHandle(handle);
  if (length == 0 || length >= name.size()) return std::nullopt;
  name.resize(length);
  return name;
}

// Wine shows a Unix symbolic link as the file it points to: its attributes
// carry no reparse point, and DeleteFileW or MoveFileExW on its name delete
// or move the target (replacing the name with another file does replace the
// link itself). What gives it away is the final path, which Wine resolves:
// for a link it is not the final path of the link's folder plus its name.
// Windows' own links are reparse points and handled as such.
bool IsUnixLinkUnderWine(const QString& path) {
  if (!RunningUnderWine()) return false;
  const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
  QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash);
  if (folder.endsWith(QLatin1Char(':')) || folder.isEmpty()) folder += QLatin1Char('\\');
  const std::optional<std::wstring> target = FinalPath(Wide(path));
  const std::optional<std::wstring> folderTarget = FinalPath(Wide(folder));
  if (!target || !folderTarget) return false;
  QString expected = QString::fromStdWString(*folderTarget);
  if (!expected.endsWith(QLatin1Char('\\'))) expected += QLatin1Char('\\');
  expected += path.mid(slash + 1);
  return QString::fromStdWString(*target).compare(expected, Qt::CaseInsensitive) != 0;
}

// Removes a Unix link under Wine without touching its target: a new empty
// file of ours takes the link's place, then that file goes.
bool RemoveUnixLink(const std::wstring& link) {
  const std::wstring::size_type slash = link.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"." : link.substr(0, slash + 1);
  wchar_t standIn[MAX_PATH + 1];
  if (GetTempFileNameW(folder.c_str(), L"krv", 0, standIn) == 0) return false;
  if (!MoveFileExW(standIn, link.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileW(standIn);
    return false;
  }
  return DeleteFileW(link.c_str()) != 0;
}

}  // namespace

Result<void, FileError> WriteNewFile(const QString& path, const QByteArray& bytes) {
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

Result<void, FileError> RemoveFile(const QString& path) {
  const std::wstring name = Wide(path);
  const DWORD attributes = GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD code = GetLastError();
    if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) return {};
    return Fail(FileError::NotRemoved, "cannot inspect", path, code);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && IsUnixLinkUnderWine(path)) {
    if (RemoveUnixLink(name)) return {};
    return Fail(FileError::NotRemoved, "cannot remove the link", path);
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

Result<void, FileError> ReplaceFile(const QString& from, const QString& to) {
  // Under Wine, moving a Unix link moves what it points to.
  if (IsUnixLinkUnderWine(from)) return Fail(FileError::NotReplaced, "will not move the link", from, ERROR_CANT_ACCESS_FILE);
  // MoveFileExW replaces the directory entry at `to`, a link there included,
  // never what a link points to.
  if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING)) return {};
  return Fail(FileError::NotReplaced, "cannot replace", to);
}

bool Exists(const QString& path) {
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace korvalin::fs

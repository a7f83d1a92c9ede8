#include "platform/ProcessStarter.h"

#include <windows.h>

namespace korvalin {
namespace {

bool NamesFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

}  // namespace

bool DetachedProcessStarter::Start(const QString& commandText, ShowCommand show) {
  if (commandText.trimmed().isEmpty()) return false;

  // A command text that names a program file as a whole is that program, blanks
  // and all: Windows is not left to guess where an unquoted path ends (it would
  // try "C:\Program" first). Anything else is a command line as Windows reads it.
  const std::wstring text = commandText.toStdWString();
  const bool wholeFile = NamesFile(text);
  std::wstring commandLine = wholeFile ? L"\"" + text + L"\"" : text;

  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(show);
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(wholeFile ? text.c_str() : nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                      0, nullptr, nullptr, &startup, &started))
    return false;
  // Not waited for and not kept: the program lives on by itself.
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

}  // namespace korvalin

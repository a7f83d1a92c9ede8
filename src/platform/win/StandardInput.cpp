#include "platform/StandardInput.h"

#include "platform/StopRequests.h"
#include "platform/Utf16Text.h"

#include <windows.h>

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

namespace korvalin {

namespace {

Failure<InputError> ReadFailure(DWORD error) {
  switch (error) {
    case ERROR_INVALID_HANDLE: return {InputError::Closed, QCoreApplication::translate("korvalin::SystemErrorText", "dosya tanımlayıcısı kapalı")};
    case ERROR_ACCESS_DENIED: return {InputError::NoPermission, QCoreApplication::translate("korvalin::SystemErrorText", "erişim izni yok")};
    case ERROR_DIRECTORY: return {InputError::Directory, QCoreApplication::translate("korvalin::SystemErrorText", "bu bir dizin, dosya değil")};
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_IO_DEVICE: return {InputError::DeviceFailed, QCoreApplication::translate("korvalin::SystemErrorText", "giriş/çıkış hatası")};
    default: return {InputError::Other, QCoreApplication::translate("korvalin::SystemErrorText", "sistem hata kodu %1").arg(error)};
  }
}

// A file or a pipe: its bytes as they are (no CR LF translation, no end at
// Ctrl-Z, UTF-16 intact), by ReadFile.
class HandleInput final : public InputSource {
public:
  explicit HandleInput(HANDLE handle) : handle_(handle) {}

  Result<size_t, InputError> Read(char* buffer, size_t size) override {
    if (handle_ == nullptr || handle_ == INVALID_HANDLE_VALUE) return ReadFailure(ERROR_INVALID_HANDLE);
    DWORD got = 0;
    if (ReadFile(handle_, buffer, static_cast<DWORD>(std::min<size_t>(size, INT_MAX)), &got, nullptr)) return size_t{got};
    const DWORD error = GetLastError();
    if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return size_t{0};  // the writer has finished
    return ReadFailure(error);
  }

  // No cheap test for waiting input on every kind of handle: what is
  // answered is handed out before every read.
  bool WouldWait() override { return true; }

private:
  HANDLE handle_;
};

// A console: the characters typed (ReadConsoleW), as UTF-8, a line at a time.
class ConsoleInput final : public InputSource {
public:
  explicit ConsoleInput(HANDLE console) : console_(console), text_(true) {}

  Result<size_t, InputError> Read(char* buffer, size_t size) override {
    while (pending_.empty() && !text_.Ended()) {
      if (StopRequested()) return size_t{0};
      wchar_t typed[1024];
      DWORD got = 0;
      if (!ReadConsoleW(console_, typed, static_cast<DWORD>(std::size(typed)), &got, nullptr)) {
        const DWORD error = GetLastError();
        if (error == ERROR_OPERATION_ABORTED && StopRequested()) return size_t{0};  // Ctrl-C
        return ReadFailure(error);
      }
      if (got == 0) {  // the console was closed
        text_.Finish(pending_);
        break;
      }
      text_.Append(std::u16string_view(reinterpret_cast<const char16_t*>(typed), got), pending_);
    }
    const size_t count = std::min(size, pending_.size());
    std::memcpy(buffer, pending_.data(), count);
    pending_.erase(0, count);
    return count;
  }

  bool WouldWait() override { return pending_.empty() && !text_.Ended(); }

private:
  HANDLE console_;
  Utf16Text text_;
  std::string pending_;  // typed text not yet handed out
};

}  // namespace

std::unique_ptr<InputSource> OpenStandardInput() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  DWORD mode = 0;
  if (input != nullptr && input != INVALID_HANDLE_VALUE && GetConsoleMode(input, &mode))
    return std::make_unique<ConsoleInput>(input);
  return std::make_unique<HandleInput>(input);
}

}  // namespace korvalin

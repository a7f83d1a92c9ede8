/*
 * Write appends to pending_ under the mutex, reports each stretch that ends in a newline, and
 * leaves the unfinished tail for the next call.
 */
#include "platform/win/EventLogSink.h"

#include <windows.h>

#include <cerrno>

namespace korvalin {

namespace {

// The message of korvalin-sunucu.exe's table (packaging/windows/korvalin-sunucu.mc)
// whose text is the event's one string.
constexpr DWORD kLineEvent = 1;

}  // namespace

bool EventLogSink::Write(std::string_view bytes) {
  std::lock_guard lock(mutex_);
  pending_.append(bytes);
  bool written = true;
  std::size_t start = 0;
  for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1) {
    std::size_t length = end - start;
    if (length > 0 && pending_[end - 1] == '\r') --length;
    if (length == 0) continue;
    // This call only counts the UTF-16 units, so that the next one fills a string of the right
    // size.
    const int units = MultiByteToWideChar(CP_UTF8, 0, pending_.data() + start, static_cast<int>(length), nullptr, 0);
    std::wstring line(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pending_.data() + start, static_cast<int>(length), line.data(), units);
    const wchar_t* strings[] = {line.c_str()};
    if (!ReportEventW(source_, type_, 0, kLineEvent, nullptr, 1, 0, strings, nullptr)) written = false;
  }
  // Lines whose report failed are erased too and not sent again.
  pending_.erase(0, start);
  if (!written) errno = EIO;
  return written;
}

}  // namespace korvalin

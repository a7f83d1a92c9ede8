/*
 * Shows UTF-8 bytes in the console as UTF-16, without waiting for a flush: each Write sends all
 * whole characters gathered so far. Bytes of a split last character stay in pending_ and lead the
 * next call's text.
 */
#include "platform/win/ConsoleSink.h"

#include <windows.h>

#include <algorithm>
#include <cerrno>

namespace korvalin {
namespace {

// Length of the longest prefix of `text` that ends on a character boundary.
std::size_t WholeCharacters(const std::string& text) {
  std::size_t end = text.size();
  std::size_t back = 0;
  while (back < 3 && back < end && (static_cast<unsigned char>(text[end - 1 - back]) & 0xC0) == 0x80) ++back;
  if (back == end) return end;
  const auto lead = static_cast<unsigned char>(text[end - 1 - back]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // For F0 9F 98, back is 2 and the lead needs 4 bytes but has 3, so the result is 0 and Write
  // returns true with the bytes held.
  return length > back + 1 ? end - 1 - back : end;
}

}  // namespace

bool ConsoleSink::Write(std::string_view bytes) {
  pending_.append(bytes);
  const std::size_t whole = WholeCharacters(pending_);
  if (whole == 0) return true;
  const int units = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), wide.data(), units);
  pending_.erase(0, whole);
  const wchar_t* from = wide.data();
  DWORD left = static_cast<DWORD>(wide.size());
  while (left > 0) {
    // Older consoles refuse very long writes: pieces of 8,192 units.
    DWORD written = 0;
    if (!WriteConsoleW(console_, from, std::min<DWORD>(left, 8192), &written, nullptr) || written == 0) {
      // WriteConsoleW reports through GetLastError, so errno is set for code that reads it.
      errno = EIO;
      return false;
    }
    from += written;
    left -= written;
  }
  return true;
}

}  // namespace korvalin

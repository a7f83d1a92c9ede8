/*
 * Gathers UTF-8 bytes in pending_ and shows them in the console as UTF-16. Output happens when
 * pending_ reaches kFlushSize, on sync() and on destruction. Each time WriteWhole sends only whole
 * characters and leaves a split one at the end of pending_ for the next bytes.
 */
#include "platform/win/ConsoleBuffer.h"

#include <windows.h>

namespace korvalin {
namespace {

constexpr std::size_t kFlushSize = 1 << 14;

// Length of the longest prefix of `text` that ends on a character boundary.
std::size_t WholeCharacters(const std::string& text) {
  std::size_t end = text.size();
  std::size_t back = 0;
  while (back < 3 && back < end && (static_cast<unsigned char>(text[end - 1 - back]) & 0xC0) == 0x80) ++back;
  if (back == end) return end;
  const auto lead = static_cast<unsigned char>(text[end - 1 - back]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  // For "a" E2 82, back is 1 and the lead E2 needs 3 bytes but has 2, so the result is 1. Once AC
  // follows, back is 2 and all 4 bytes count.
  return length > back + 1 ? end - 1 - back : end;
}

}  // namespace

ConsoleBuffer::~ConsoleBuffer() {
  if (!pending_.empty()) WriteWhole();
}

ConsoleBuffer::int_type ConsoleBuffer::overflow(int_type c) {
  // eof means there is no character to store; not_eof turns it into a value that reports success.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  pending_.push_back(traits_type::to_char_type(c));
  if (pending_.size() >= kFlushSize && !WriteWhole()) return traits_type::eof();
  return c;
}

std::streamsize ConsoleBuffer::xsputn(const char* text, std::streamsize count) {
  pending_.append(text, static_cast<std::size_t>(count));
  if (pending_.size() >= kFlushSize && !WriteWhole()) return 0;
  return count;
}

int ConsoleBuffer::sync() {
  return WriteWhole() ? 0 : -1;
}

bool ConsoleBuffer::WriteWhole() {
  const std::size_t whole = WholeCharacters(pending_);
  if (whole == 0) return true;
  // The first call only measures the UTF-16 length; the second converts.
  const int units = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), wide.data(), units);
  pending_.erase(0, whole);
  const wchar_t* from = wide.data();
  DWORD left = static_cast<DWORD>(wide.size());
  while (left > 0) {
    DWORD written = 0;
    // Zero units written counts as failure, since left would otherwise never shrink.
    if (!WriteConsoleW(console_, from, left, &written, nullptr) || written == 0) return false;
    from += written;
    left -= written;
  }
  return true;
}

}  // namespace korvalin

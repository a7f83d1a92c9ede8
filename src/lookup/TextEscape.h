#pragma once

#include "lookup/Utf8Sequence.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace korvalin {

// "Copy the plain bytes, escape the rest": the loop that every writer of a
// format (TSV, JSON, the human line, the page) runs over a text, each with
// its own set of plain bytes and its own escapes.

// Copies `text` to `at`; returns the end. (An empty view may hold no
// pointer at all, which memcpy must not be given.)
inline char* Put(char* at, std::string_view text) {
  if (!text.empty()) std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

// The ASCII bytes that a format copies as they are.
using PlainBytes = std::array<bool, 128>;

// The printable ASCII bytes (space to "~") but those of `special`.
constexpr PlainBytes PrintableBut(std::string_view special) {
  PlainBytes plain{};
  for (int c = 0x20; c < 0x7F; ++c)
    plain[static_cast<size_t>(c)] = special.find(static_cast<char>(c)) == std::string_view::npos;
  return plain;
}

// Writes `text` at `at` and returns the end of what was written. Plain
// bytes, and every valid UTF-8 sequence of two to four bytes, are copied as
// they are; every other byte goes to `escape(at, byte, ascii)`, which writes
// what stands for it and returns the end: `ascii` is true for an ASCII byte
// that is not plain, false for a byte that is part of no valid sequence.
// The caller makes room for the longest escape of every byte.
template <typename Escape>
[[gnu::always_inline]] inline char* WriteEscaped(char* at, std::string_view text, const PlainBytes& plain,
                                                 Escape&& escape) {
  if (text.empty()) return at;
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* copied = begin;  // the bytes before it are written
  for (const char* p = begin; p < end;) {
    const unsigned char c = static_cast<unsigned char>(*p);
    size_t length = 1;
    if (c < 0x80 ? plain[c] : (length = Utf8SequenceLength(std::string_view(p, static_cast<size_t>(end - p)))) != 0) {
      p += length;
      continue;
    }
    std::memcpy(at, copied, static_cast<size_t>(p - copied));
    at = escape(at + (p - copied), c, c < 0x80);
    copied = ++p;
  }
  std::memcpy(at, copied, static_cast<size_t>(end - copied));
  return at + (end - copied);
}

// The escapes of the command line's text forms (TSV, the human line) for a
// byte that is not copied: \\ for a backslash, \t, \r, and \xHH for any
// other byte. At most four bytes.
inline char* WriteBackslashEscape(char* at, unsigned char c) {
  constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '\\': return Put(at, "\\\\");
    case '\t': return Put(at, "\\t");
    case '\r': return Put(at, "\\r");
    default: {
      const char escape[] = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
      return Put(at, std::string_view(escape, sizeof escape));
    }
  }
}

// Appends what `write(char*)` writes, at most `size` bytes, to `out`.
template <typename Write>
void AppendWritten(std::string& out, size_t size, Write&& write) {
  const size_t old = out.size();
  out.resize(old + size);
  char* const end = write(out.data() + old);
  out.resize(static_cast<size_t>(end - out.data()));
}

}  // namespace korvalin

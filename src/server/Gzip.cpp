#include "server/Gzip.h"

#include <QByteArray>

#include <array>
#include <cstdint>

namespace korvalin {

namespace {

constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::uint32_t Crc32(std::string_view data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : data) crc = kCrcTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void AppendLittleEndian(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string Gzip(std::string_view data) {
  // Qt's compression gives a 4-byte length, then a zlib stream: a 2-byte
  // header, the deflate data and a 4-byte Adler-32. gzip wants the same
  // deflate data between its own header and trailer.
  const QByteArray zlib = qCompress(reinterpret_cast<const uchar*>(data.data()), static_cast<qsizetype>(data.size()), 6);
  constexpr qsizetype kFront = 4 + 2;
  constexpr qsizetype kBack = 4;
  std::string out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);  // deflate, no name, no time, unknown OS
  out.append(zlib.constData() + kFront, static_cast<std::size_t>(zlib.size() - kFront - kBack));
  AppendLittleEndian(out, Crc32(data));
  AppendLittleEndian(out, static_cast<std::uint32_t>(data.size()));
  return out;
}

}  // namespace korvalin

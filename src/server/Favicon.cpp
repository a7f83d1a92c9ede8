#include "server/Favicon.h"

#include <cstdint>
#include <string>

namespace korvalin {

namespace {

// The 32×32 icon's PNG bytes, written into the build by CMake.
constexpr unsigned char kPng[] = {
#include "FaviconPng.inc"
};

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string MakeIco() {
  std::string ico;
  AppendLittleEndian(ico, 0, 2);  // reserved
  AppendLittleEndian(ico, 1, 2);  // an icon
  AppendLittleEndian(ico, 1, 2);  // one picture
  ico.push_back(32);              // width
  ico.push_back(32);              // height
  ico.push_back(0);               // no palette
  ico.push_back(0);               // reserved
  AppendLittleEndian(ico, 1, 2);  // planes
  AppendLittleEndian(ico, 32, 2); // bits per pixel
  AppendLittleEndian(ico, sizeof(kPng), 4);
  AppendLittleEndian(ico, 6 + 16, 4);  // the picture follows this directory
  ico.append(reinterpret_cast<const char*>(kPng), sizeof(kPng));
  return ico;
}

}  // namespace

std::string_view FaviconIco() {
  static const std::string ico = MakeIco();
  return ico;
}

}  // namespace korvalin

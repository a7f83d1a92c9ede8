#include "lookup/AsciiPlateKey.h"

#include <cstring>

namespace korvalin {

AsciiPlateKey::AsciiPlateKey(bool dottedI) {
  for (int c = 0; c < 256; ++c) {
    std::uint32_t entry = static_cast<std::uint32_t>(c) | kKeep;
    if (c >= 'a' && c <= 'z') entry = static_cast<std::uint32_t>(c - ('a' - 'A')) | kKeep;
    if (c < 0x20 || c == '\\' || c == 0x7F) entry |= kControl;
    if (c == '"') entry |= kQuote;
    if (c == ' ') entry = 0;
    if (c >= 0x80 || (c == 'i' && dottedI)) entry = kReject;
    byteClass_[static_cast<size_t>(c)] = entry;
  }
}

bool AsciiPlateKey::Read(std::string_view line) {
  if (line.size() > kMaxLine) return false;
  std::uint32_t seen = 0;
  size_t size = 0;
  for (const char c : line) {
    const std::uint32_t entry = byteClass_[static_cast<unsigned char>(c)];
    seen |= entry;
    text_[size] = static_cast<char>(entry);
    size += entry >> 31;
  }
  if (seen & kReject) return false;

  // text_ = the compact plate: province + letters + digit run.
  const std::string_view compact(text_, size);
  reader_.Read(compact);
  if (reader_.DigitAmongLetters()) return false;
  size_t keySize = 0;
  if (size < plate::kProvinceLength) {
    std::memcpy(key_, text_, size);  // too short for a province: the text itself
    keySize = size;
  } else {
    if (reader_.IsIstanbul()) {
      if (reader_.LetterCount() > plate::kMaxLetters) return false;
      // The letters and the number's length decide, and for the club series
      // the number itself (its block).
      keySize = reader_.IsClubSeries() ? size : size - reader_.DigitRun().size();
      // At most "34" + three letters + a club number's four digits: a copy
      // of a fixed length, which the compiler makes two moves, not a call.
      static_assert(2 + plate::kMaxLetters + plate::kClubDigits + 3 <= kMaxKey);
      std::memcpy(key_, text_, kMaxKey);
    } else {
      // Another province, or none: the code and whether a letter group of
      // one to three letters follows decide.
      key_[keySize++] = compact[0];
      key_[keySize++] = compact[1];
      key_[keySize++] = reader_.HasLetterGroup() ? 'L' : '-';
    }
    const size_t digits = reader_.DigitRun().size();
    key_[keySize++] = '#';
    if (digits >= 10) key_[keySize++] = static_cast<char>('0' + digits / 10);
    key_[keySize++] = static_cast<char>('0' + digits % 10);
  }
  keySize_ = keySize;
  compactSize_ = size;
  hasControl_ = (seen & kControl) != 0;
  hasQuote_ = (seen & kQuote) != 0;
  return true;
}

}  // namespace korvalin

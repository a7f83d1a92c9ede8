#include "cli/AnswerCache.h"

#include <cstring>

namespace korvalin {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

AnswerCache::AnswerCache(bool dottedI) : slots_(1024) {
  for (int c = 0; c < 256; ++c) {
    std::uint16_t entry = static_cast<std::uint16_t>(c);
    if (c >= 'a' && c <= 'z') entry = static_cast<std::uint16_t>(c - ('a' - 'A'));
    if (c < 0x20 || c == '\\' || c == 0x7F) entry |= kControl;
    if (c == ' ') entry = kSkip;
    if (c >= 0x80 || (c == 'i' && dottedI)) entry = kReject;
    byteClass_[static_cast<size_t>(c)] = entry;
  }
}

bool AnswerCache::Prepare(std::string_view line, bool* plain) {
  if (line.size() > kMaxLine) return false;
  std::uint16_t seen = 0;
  size_t size = 0;
  for (const char c : line) {
    const std::uint16_t entry = byteClass_[static_cast<unsigned char>(c)];
    seen |= entry;
    text_[size] = static_cast<char>(entry);
    size += (entry & kSkip) == 0;
  }
  if (seen & kReject) return false;
  *plain = (seen & kControl) == 0;

  // text_ = province (2) + letters + digit run. Keep the run's length only;
  // another province needs nothing at all.
  char key[kMaxKey];
  size_t keySize = 0;
  if (size < 2) {
    std::memcpy(key, text_, size);
    keySize = size;
  } else if (text_[0] != '3' || text_[1] != '4') {
    key[keySize++] = '#';
  } else {
    size_t runStart = size;
    while (runStart > 2 && IsDigit(text_[runStart - 1])) --runStart;
    const std::string_view letters(text_ + 2, runStart - 2);
    if (letters.size() > 3) return false;
    for (const char c : letters)
      if (IsDigit(c)) return false;
    const size_t digits = size - runStart;
    const bool clubBlock = digits == 4 && (letters == "FB" || letters == "GS");
    keySize = clubBlock ? size : runStart;
    std::memcpy(key, text_, keySize);
    key[keySize++] = '#';
    if (digits >= 10) key[keySize++] = static_cast<char>('0' + digits / 10);
    key[keySize++] = static_cast<char>('0' + digits % 10);
  }
  key_ = Key{};
  std::memcpy(key_.words, key, keySize);
  key_.size = static_cast<std::uint32_t>(keySize);
  return true;
}

size_t AnswerCache::SlotOf(const Key& key) const {
  std::uint64_t hash = (key.words[0] ^ (key.words[1] * 0x9E3779B97F4A7C15ull) ^ key.size) * 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 32;
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask)
    if (!slots_[i].used || slots_[i].key == key) return i;
}

const std::string* AnswerCache::Find() const {
  const Slot& slot = slots_[SlotOf(key_)];
  return slot.used ? &slot.answer : nullptr;
}

const std::string& AnswerCache::Store(std::string answer) {
  if (2 * (used_ + 1) > slots_.size()) Grow();
  Slot& slot = slots_[SlotOf(key_)];
  if (!slot.used) ++used_;
  slot.used = true;
  slot.key = key_;
  slot.answer = std::move(answer);
  return slot.answer;
}

void AnswerCache::Grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  used_ = 0;
  if (old.size() >= kMaxSlots) {  // full: start again rather than grow without end
    slots_.resize(old.size());
    return;
  }
  slots_.resize(old.size() * 2);
  for (Slot& slot : old) {
    if (!slot.used) continue;
    Slot& moved = slots_[SlotOf(slot.key)];
    moved = std::move(slot);
    ++used_;
  }
}

}  // namespace korvalin

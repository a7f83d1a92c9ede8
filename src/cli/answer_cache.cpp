/*
 * A hash table with open addressing: a key is packed into fixed words, and its slot is found by
 * stepping on from its hash.
 */
#include "cli/AnswerCache.h"

#include <cstring>

namespace korvalin {

AnswerCache::AnswerCache() : slots_(1024) {}

AnswerCache::Key AnswerCache::Pack(std::string_view key) {
  Key packed;
  std::memcpy(packed.words, key.data(), key.size() < kMaxKey ? key.size() : kMaxKey);
  packed.size = static_cast<std::uint32_t>(key.size());
  return packed;
}

size_t AnswerCache::SlotOf(const Key& key) const {
  std::uint64_t hash = (key.words[0] ^ (key.words[1] * 0x9E3779B97F4A7C15ull) ^ key.size) * 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 32;
  // Works as a mask because the size is a power of two, 1024 doubled. The search ends because at
  // least half the slots stay free.
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask)
    if (!slots_[i].used || slots_[i].key == key) return i;
}

const std::string* AnswerCache::Find(std::string_view key) const {
  const Slot& slot = slots_[SlotOf(Pack(key))];
  return slot.used ? &slot.answer : nullptr;
}

const std::string& AnswerCache::Store(std::string_view key, std::string answer) {
  // Grows before the slot is chosen, since growing moves them all; with 1024 slots, at the 513th
  // answer. Pointers from earlier calls do not survive this.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const Key packed = Pack(key);
  Slot& slot = slots_[SlotOf(packed)];
  if (!slot.used) ++used_;
  slot.used = true;
  slot.key = packed;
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

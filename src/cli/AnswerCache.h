#pragma once

#include "lookup/AsciiPlateKey.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace korvalin {

// Remembers answers by the plate's answer key (AsciiPlateKey), so a batch of
// a million plates runs the full lookup only for the distinct series it holds.
// A batch holds thousands of keys but, in TSV and the human form, only some
// dozens of distinct answers: each answer text is kept once, and a slot holds
// the key and the answer's number. The slots stay small enough to stay in the
// processor's caches, which decides the speed of a batch (a slot holding its
// own string made every line wait for memory: 35 % of the run).
class AnswerCache {
public:
  AnswerCache();

  // The answer stored under the key last read by `key`, or null.
  const std::string* Find(const AsciiPlateKey& key) const;
  // Stores `answer` under the key last read by `key`.
  const std::string& Store(const AsciiPlateKey& key, std::string answer);

private:
  // Bounds memory on any input: at most this many keys, and answers of at
  // most this many bytes together; past either, the cache starts again empty.
  static constexpr size_t kMaxSlots = size_t{1} << 17;
  static constexpr size_t kMaxBytes = size_t{8} << 20;

  // A key packed into one word, zero-padded, with its length: a key that
  // begins "34" (nearly all) without those two bytes, marked by `rest`.
  // Keys that do not fit are not remembered. `answer` is the answer's
  // number + 1, 0 for an empty slot. 16 bytes: four slots a cache line.
  struct Slot {
    std::uint64_t word = 0;
    std::uint32_t answer = 0;
    std::uint16_t size = 0;
    std::uint16_t rest = 0;
  };

  static bool Pack(const AsciiPlateKey& key, Slot& packed);
  size_t SlotOf(const Slot& key) const;
  void Grow();
  void Clear();

  std::vector<Slot> slots_;
  size_t used_ = 0;
  std::vector<std::string> answers_;  // each distinct answer once
  std::unordered_map<std::string_view, std::uint32_t> numberOf_;  // answer -> its number, views into answers_
  size_t bytes_ = 0;  // of the answers kept
  std::string unkept_;  // the answer to a key too long to remember
};

}  // namespace korvalin

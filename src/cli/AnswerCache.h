#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin {

// Remembers answers by the plate's answer key (AsciiPlateKey), so a batch of
// a million plates runs the full lookup only for the distinct series it holds.
class AnswerCache {
public:
  static constexpr size_t kMaxKey = 16;

  AnswerCache();

  // The answer stored under `key` (at most kMaxKey bytes), or null.
  const std::string* Find(std::string_view key) const;
  // Stores `answer` under `key`.
  const std::string& Store(std::string_view key, std::string answer);

private:
  static constexpr size_t kMaxSlots = size_t{1} << 17;  // bounds memory on any input

  // A key packed into two words, zero-padded, with its length.
  struct Key {
    std::uint64_t words[2] = {0, 0};
    std::uint32_t size = 0;
    bool operator==(const Key&) const = default;
  };
  struct Slot {
    bool used = false;
    Key key;
    std::string answer;
  };

  static Key Pack(std::string_view key);
  size_t SlotOf(const Key& key) const;
  void Grow();

  std::vector<Slot> slots_;
  size_t used_ = 0;
};

}  // namespace korvalin

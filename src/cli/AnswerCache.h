#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvalin {

// Remembers answers of plates that must get the same answer, so a batch of a
// million plates runs the full lookup only for the distinct series it holds.
//
// Two plates get the same answer when they agree in everything but the
// values of their number's digits: the lookup reads the number only for its
// length, except for four-digit numbers of the club series FB and GS, whose
// thousand block is part of the key. Plates of another province are never
// searched, so they all share one answer. A line qualifies for the cache when
// it is short plain ASCII and, once upper-cased and without blanks, holds no
// digit between its first two characters and its final digit run, and at most
// three other characters there. Every other line takes the full lookup.
class AnswerCache {
public:
  // `dottedI`: the locale upper-cases "i" to "İ", which leaves ASCII; such
  // lines take the full lookup.
  explicit AnswerCache(bool dottedI);

  // Works out the cache key of `line`. False when the line does not qualify.
  // When it does, *plain tells whether the line holds no control character
  // or backslash.
  bool Prepare(std::string_view line, bool* plain);
  // The answer stored under the prepared key, or null.
  const std::string* Find() const;
  // Stores the answer under the prepared key.
  const std::string& Store(std::string answer);

private:
  static constexpr size_t kMaxLine = 64;
  static constexpr size_t kMaxKey = 16;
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

  size_t SlotOf(const Key& key) const;
  void Grow();

  // Per byte: the upper-cased byte, or one of the flags below.
  enum : std::uint16_t { kSkip = 0x100, kReject = 0x200, kControl = 0x400 };
  std::array<std::uint16_t, 256> byteClass_;
  char text_[kMaxLine];
  Key key_;
  std::vector<Slot> slots_;
  size_t used_ = 0;
};

}  // namespace korvalin

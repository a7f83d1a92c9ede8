#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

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
  explicit AnswerCache(bool dottedI) : dottedI_(dottedI) {}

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
  static constexpr size_t kMaxEntries = 1 << 16;  // keeps memory bounded on any input

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept;
  };

  std::string_view Key() const { return {key_, keySize_}; }

  bool dottedI_;
  char key_[kMaxLine + 24];
  size_t keySize_ = 0;
  std::unordered_map<std::string, std::string, Hash, std::equal_to<>> answers_;
};

}  // namespace korvalin

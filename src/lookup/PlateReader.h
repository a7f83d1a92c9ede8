#pragma once

#include "lookup/Utf8Sequence.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace korvalin {

namespace plate {

// The rules of an Istanbul plate: the province code, how many letters a
// series has and for which numbers the club series are divided.
inline constexpr char kProvince[] = "34";
inline constexpr size_t kProvinceLength = 2;
inline constexpr int kMaxLetters = 3;  // one to three letters make a series
inline constexpr int kClubDigits = 4;  // FB and GS are divided for four-digit numbers only

// Digits are 0-9 only; every other character is a letter to the reader.
template <typename Char>
constexpr bool IsDigit(Char c) {
  return c >= Char('0') && c <= Char('9');
}

// A character of one unit that is no digit: ASCII in UTF-8, anything but
// a surrogate in UTF-16.
constexpr bool IsSingleUnitLetter(char c) {
  return static_cast<unsigned char>(c) < 0x80 && !IsDigit(c);
}
constexpr bool IsSingleUnitLetter(char16_t c) {
  return (c & 0xF800) != 0xD800 && !IsDigit(c);
}

// How many units the character at `at` takes, the text ending before `end`:
// a UTF-16 surrogate pair, or a valid UTF-8 sequence, is one character.
// Anything else is one unit a character.
inline size_t CharacterUnits(const char16_t* at, const char16_t* end) {
  return (at[0] & 0xFC00) == 0xD800 && end - at >= 2 && (at[1] & 0xFC00) == 0xDC00 ? 2 : 1;
}
inline size_t CharacterUnits(const char* at, const char* end) {
  if (static_cast<unsigned char>(at[0]) < 0x80) return 1;
  const size_t length = Utf8SequenceLength(std::string_view(at, static_cast<size_t>(end - at)));
  return length ? length : 1;
}

}  // namespace plate

// Reads a plate: the one place where the rules of a plate are applied, for
// the window's lookup (UTF-16, through ParsePlate) and for lines of bytes
// (LineLookup: in their bytes, or in UTF-16 where the bytes are not ASCII).
// It reads the plate's compact text,
// the upper-cased text without its blanks, unit by unit, and yields
//   - the digit count: the digits 0-9 at the end, after the province code;
//   - the letter group: what comes between the code and those digits, less
//     every occurrence of the digit run (A1B1 reads as AB);
//   - the club block: FB and GS with a four-digit number are allocated by
//     thousand blocks, 1-1000 block 0, 1001-2000 block 1, ... 9001-9999
//     block 9 (the number 0 belongs to no block);
//   - the search keys in the order they are tried, for a plate of 34 with
//     one to three letters: "34" and the letters, followed by the club block
//     when there is one; for three letters also "34" and the first two
//     letters with "?", and the first letter with "??" (whole groups are
//     stored under keys that end in literal "?").
// Lengths count characters, never half of one: a letter outside the basic
// plane is one letter.
//
// What it yields are views into the text read, or into the reader itself
// when the digit run had to be taken out of the letters: valid until the
// next Read and while that text lives. Reading allocates nothing but in that
// rare case.
template <typename Char>
class PlateReader {
public:
  using Text = std::basic_string_view<Char>;
  static constexpr int kMaxKeys = 3;

  PlateReader() = default;
  PlateReader(const PlateReader&) = delete;  // the views may point into spare_
  PlateReader& operator=(const PlateReader&) = delete;

  // Inlined into its two callers: it runs for every line of a batch.
  [[gnu::always_inline]] void Read(Text compact) {
    const Char* const begin = compact.data();
    const Char* const end = begin + compact.size();
    isIstanbul_ = compact.size() >= plate::kProvinceLength && begin[0] == Char(plate::kProvince[0]) &&
                  begin[1] == Char(plate::kProvince[1]);
    // After the province code: its two units when it is 34, or two characters.
    const Char* letters = begin;
    if (isIstanbul_)
      letters += plate::kProvinceLength;
    else
      for (size_t n = 0; n < plate::kProvinceLength && letters < end; ++n) letters += plate::CharacterUnits(letters, end);
    const Char* run = end;
    while (run > letters && plate::IsDigit(run[-1])) --run;
    codeEnd_ = letters;
    run_ = run;
    end_ = end;
    letterEnd_ = run;

    // Letters of one unit each and no digit among them, as nearly every
    // plate has, are counted by their length.
    const Char* plain = letters;
    while (plain < run && plate::IsSingleUnitLetter(*plain)) ++plain;
    bool digit = false;
    int count = static_cast<int>(plain - letters);
    for (const Char* at = plain; at < run; ++count) {
      digit |= plate::IsDigit(*at);
      at += plate::CharacterUnits(at, run);
    }
    digitAmongLetters_ = digit;
    letterCount_ = count;
    runAmongLetters_ = false;
    if (digit && run < end) TakeRunOutOfLetters();

    clubBlock_ = 0;
    const bool startsWithDigit = letters < end && plate::IsDigit(*letters);
    const int lettersRead = letterCount_;
    keyCount_ = isIstanbul_ && !startsWithDigit && lettersRead >= 1 && lettersRead <= plate::kMaxLetters
                    ? (lettersRead == plate::kMaxLetters ? 3 : 1)
                    : 0;
    // FB and GS with a four-digit number: a number of a thousand block.
    clubSeries_ = keyCount_ && end - run == plate::kClubDigits && IsClubLetters();
    if (clubSeries_) {
      int number = 0;
      for (const Char* at = run; at < end; ++at) number = number * 10 + (*at - Char('0'));
      if (number) clubBlock_ = static_cast<Char>('0' + (number - 1) / 1000);
    }
  }

  // The text begins with 34.
  bool IsIstanbul() const { return isIstanbul_; }
  // The text after the province code (its first two characters).
  Text Remainder() const { return Span(codeEnd_, end_); }
  // The remainder begins with a digit: there is no letter group.
  bool StartsWithDigit() const { return codeEnd_ < end_ && plate::IsDigit(*codeEnd_); }
  // The digits at the end of the remainder, leading zeros included.
  Text DigitRun() const { return Span(run_, end_); }
  int DigitCount() const { return static_cast<int>(end_ - run_); }
  // A digit is among the typed letters (A1B12).
  bool DigitAmongLetters() const { return digitAmongLetters_; }
  // The digit run occurs among the typed letters too, and was taken out of
  // the letter group.
  bool RunAmongLetters() const { return runAmongLetters_; }
  // The letters that make the series, and how many characters they are.
  Text LetterGroup() const { return runAmongLetters_ ? Text(spare_) : Span(codeEnd_, letterEnd_); }
  int LetterCount() const { return letterCount_; }
  // One to three letters after the code, read the same for every province.
  bool HasLetterGroup() const { return !StartsWithDigit() && letterCount_ >= 1 && letterCount_ <= plate::kMaxLetters; }
  // FB or GS with a four-digit number, on a plate of 34.
  bool IsClubSeries() const { return clubSeries_; }
  // The block's digit '0'-'9' of a club series number, 0 for none.
  Char ClubBlock() const { return clubBlock_; }

  // The search keys: KeyCount() of them, key i "34" + KeyLetters(i), and
  // then the club block (key 0) or i question marks.
  int KeyCount() const { return keyCount_; }
  Text KeyLetters(int i) const {
    const Text group = LetterGroup();
    if (i == 0) return group;
    // The first letter, and for key 1 the second too (three letters: key 0 has them all).
    const Char* const begin = group.data();
    const Char* const end = begin + group.size();
    size_t units = plate::CharacterUnits(begin, end);
    if (i == 1) units += plate::CharacterUnits(begin + units, end);
    return group.substr(0, units);
  }
  // Writes key i at `out`; returns the end of what was written. Inlined:
  // the JSON form writes a line's keys for every line.
  template <typename Out>
  [[gnu::always_inline]] Out* WriteKey(int i, Out* out) const {
    *out++ = Out(plate::kProvince[0]);
    *out++ = Out(plate::kProvince[1]);
    for (const Char c : KeyLetters(i)) *out++ = Out(c);
    if (i == 0) {
      if (clubBlock_) *out++ = Out(clubBlock_);
    } else {
      *out++ = Out('?');
      if (i == 2) *out++ = Out('?');
    }
    return out;
  }

private:
  // Every occurrence of the digit run goes from the letters, also one inside
  // them: A1B1 reads as AB. Rare, and kept out of Read.
  [[gnu::noinline]] void TakeRunOutOfLetters() {
    const Text typed = Span(codeEnd_, letterEnd_), run = DigitRun();
    if (typed.find(run) == Text::npos) return;
    runAmongLetters_ = true;
    spare_.clear();
    for (Text rest = typed;;) {
      const size_t at = rest.find(run);
      spare_.append(rest.substr(0, at));
      if (at == Text::npos) break;
      rest.remove_prefix(at + run.size());
    }
    letterCount_ = 0;
    for (const Char* at = spare_.data(), *end = at + spare_.size(); at < end; ++letterCount_)
      at += plate::CharacterUnits(at, end);
  }

  bool IsClubLetters() const {
    const Text group = LetterGroup();
    return group.size() == 2 && ((group[0] == Char('F') && group[1] == Char('B')) ||
                                 (group[0] == Char('G') && group[1] == Char('S')));
  }

  static Text Span(const Char* begin, const Char* end) { return Text(begin, static_cast<size_t>(end - begin)); }

  // The text read: the remainder from codeEnd_ to end_, its letters up to
  // letterEnd_, its digit run from run_.
  const Char* codeEnd_ = nullptr;
  const Char* letterEnd_ = nullptr;
  const Char* run_ = nullptr;
  const Char* end_ = nullptr;
  std::basic_string<Char> spare_;  // the letter group, when the run was taken out of the letters
  bool isIstanbul_ = false, digitAmongLetters_ = false, runAmongLetters_ = false, clubSeries_ = false;
  int letterCount_ = 0;
  int keyCount_ = 0;
  Char clubBlock_ = 0;
};

}  // namespace korvalin

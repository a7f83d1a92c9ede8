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

// How many units the character at the start of `text` takes: a UTF-16
// surrogate pair, or a valid UTF-8 sequence, is one character. Anything else
// is one unit a character.
inline size_t CharacterUnits(std::u16string_view text) {
  return text.size() >= 2 && (text[0] & 0xFC00) == 0xD800 && (text[1] & 0xFC00) == 0xDC00 ? 2 : 1;
}
inline size_t CharacterUnits(std::string_view text) {
  if (static_cast<unsigned char>(text[0]) < 0x80) return 1;
  const size_t length = Utf8SequenceLength(text);
  return length ? length : 1;
}

}  // namespace plate

// Reads a plate: the one place where the rules of a plate are applied, for
// the window's lookup (UTF-16, through ParsePlate) and for the command line's
// batches (bytes, through AsciiPlateKey). It reads the plate's compact text,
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
  PlateReader(const PlateReader&) = delete;  // the views may point into letters_
  PlateReader& operator=(const PlateReader&) = delete;

  void Read(Text compact) {
    isIstanbul_ = compact.size() >= plate::kProvinceLength && compact[0] == Char(plate::kProvince[0]) &&
                  compact[1] == Char(plate::kProvince[1]);
    // After the province code: its two units when it is 34, or two characters.
    size_t codeEnd = 0;
    if (isIstanbul_)
      codeEnd = plate::kProvinceLength;
    else
      for (size_t n = 0; n < plate::kProvinceLength && codeEnd < compact.size(); ++n)
        codeEnd += plate::CharacterUnits(compact.substr(codeEnd));
    remainder_ = compact.substr(codeEnd);
    startsWithDigit_ = !remainder_.empty() && plate::IsDigit(remainder_[0]);

    size_t runStart = remainder_.size();
    while (runStart > 0 && plate::IsDigit(remainder_[runStart - 1])) --runStart;
    digitRun_ = remainder_.substr(runStart);
    typedLetters_ = remainder_.substr(0, runStart);
    letterGroup_ = typedLetters_;
    digitAmongLetters_ = false;
    letterCount_ = Count(typedLetters_, &digitAmongLetters_);
    // Every occurrence of the run goes, also one inside the letters: A1B1 -> AB.
    runAmongLetters_ = digitAmongLetters_ && !digitRun_.empty() && typedLetters_.find(digitRun_) != Text::npos;
    if (runAmongLetters_) {
      letters_.clear();
      for (Text rest = typedLetters_;;) {
        const size_t at = rest.find(digitRun_);
        letters_.append(rest.substr(0, at));
        if (at == Text::npos) break;
        rest.remove_prefix(at + digitRun_.size());
      }
      letterGroup_ = letters_;
      letterCount_ = Count(letterGroup_, nullptr);
    }

    keyCount_ = 0;
    clubSeries_ = false;
    clubBlock_ = 0;
    if (!isIstanbul_ || !HasLetterGroup()) return;
    keyCount_ = letterCount_ == plate::kMaxLetters ? 3 : 1;
    clubSeries_ = digitRun_.size() == static_cast<size_t>(plate::kClubDigits) && letterGroup_.size() == 2 &&
                  ((letterGroup_[0] == Char('F') && letterGroup_[1] == Char('B')) ||
                   (letterGroup_[0] == Char('G') && letterGroup_[1] == Char('S')));
    if (clubSeries_) {
      int number = 0;
      for (const Char c : digitRun_) number = number * 10 + (c - Char('0'));
      if (number) clubBlock_ = static_cast<Char>('0' + (number - 1) / 1000);
    }
  }

  // The text begins with 34.
  bool IsIstanbul() const { return isIstanbul_; }
  // The text after the province code (its first two characters).
  Text Remainder() const { return remainder_; }
  // The remainder begins with a digit: there is no letter group.
  bool StartsWithDigit() const { return startsWithDigit_; }
  // The digits at the end of the remainder, leading zeros included.
  Text DigitRun() const { return digitRun_; }
  int DigitCount() const { return static_cast<int>(digitRun_.size()); }
  // A digit is among the typed letters (A1B12).
  bool DigitAmongLetters() const { return digitAmongLetters_; }
  // The digit run occurs among the typed letters too, and was taken out of
  // the letter group.
  bool RunAmongLetters() const { return runAmongLetters_; }
  // The letters that make the series, and how many characters they are.
  Text LetterGroup() const { return letterGroup_; }
  int LetterCount() const { return letterCount_; }
  // One to three letters after the code, read the same for every province.
  bool HasLetterGroup() const { return !startsWithDigit_ && letterCount_ >= 1 && letterCount_ <= plate::kMaxLetters; }
  // FB or GS with a four-digit number, on a plate of 34.
  bool IsClubSeries() const { return clubSeries_; }
  // The block's digit '0'-'9' of a club series number, 0 for none.
  Char ClubBlock() const { return clubBlock_; }

  // The search keys: KeyCount() of them, each "34" + KeyLetters(i) + KeySuffix(i).
  int KeyCount() const { return keyCount_; }
  Text KeyLetters(int i) const {
    if (i == 0) return letterGroup_;
    // The first letter, and for key 1 the second too (three letters: key 0 has them all).
    size_t units = plate::CharacterUnits(letterGroup_);
    if (i == 1) units += plate::CharacterUnits(letterGroup_.substr(units));
    return letterGroup_.substr(0, units);
  }
  Text KeySuffix(int i) const {
    if (i == 0) return clubBlock_ ? Text(&clubBlock_, 1) : Text();
    return Text(marks_.data(), static_cast<size_t>(i));
  }
  // Writes key i at `out`; returns the end of what was written.
  template <typename Out>
  Out* WriteKey(int i, Out* out) const {
    *out++ = Out(plate::kProvince[0]);
    *out++ = Out(plate::kProvince[1]);
    for (const Text part : {KeyLetters(i), KeySuffix(i)})
      for (const Char c : part) *out++ = Out(c);
    return out;
  }

private:
  // Characters in `text`; sets *digit when one of them is a digit.
  static int Count(Text text, bool* digit) {
    int count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
      if (digit && plate::IsDigit(text[i])) *digit = true;
      i += plate::CharacterUnits(text.substr(i));
    }
    return count;
  }

  Text remainder_, digitRun_, letterGroup_;
  Text typedLetters_;  // the remainder before the digit run, as it was typed
  std::basic_string<Char> letters_;  // the letter group, when the run was taken out of the letters
  bool isIstanbul_ = false, startsWithDigit_ = false, digitAmongLetters_ = false, runAmongLetters_ = false;
  bool clubSeries_ = false;
  int letterCount_ = 0;
  int keyCount_ = 0;
  Char clubBlock_ = 0;
  static constexpr std::array<Char, 2> marks_{Char('?'), Char('?')};
};

}  // namespace korvalin

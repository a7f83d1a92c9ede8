#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>

namespace korvalin {

// The search keys of a plate, in the order they are tried: at most three,
// each "34", one to three letters and a block digit or "?"s, held in the
// value itself. A lookup answers millions of plates, and a string and a
// list of its own for every key were most of its cost.
class SeriesKeys {
public:
  static constexpr qsizetype kMaxKeys = 3;
  static constexpr qsizetype kMaxKeyLength = 10;  // "34", three letters of two units each, two more

  qsizetype size() const { return count_; }
  bool isEmpty() const { return count_ == 0; }
  QStringView operator[](qsizetype i) const { return QStringView(text_[static_cast<size_t>(i)].data(), length_[static_cast<size_t>(i)]); }
  QStringView back() const { return (*this)[count_ - 1]; }

  // The first `count` keys.
  SeriesKeys first(qsizetype count) const {
    SeriesKeys head = *this;
    head.count_ = static_cast<std::uint8_t>(count);
    return head;
  }

  // Adds `key`; the caller keeps within the limits above.
  void append(QStringView key);

  QStringList toList() const;

  class const_iterator {
  public:
    const_iterator(const SeriesKeys* keys, qsizetype i) : keys_(keys), i_(i) {}
    QStringView operator*() const { return (*keys_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator&) const = default;

  private:
    const SeriesKeys* keys_;
    qsizetype i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, count_}; }

private:
  std::array<std::array<char16_t, kMaxKeyLength>, kMaxKeys> text_;
  std::array<std::uint8_t, kMaxKeys> length_{};
  std::uint8_t count_ = 0;
};

// A typed plate taken apart: what is searched for, and with how many digits.
// Lengths count characters (code points): a letter outside the basic plane
// is one letter, and no key ever cuts one in half.
//
// The parts of the text are views into the record's own strings (compact,
// letterText), which it never changes: they stay valid while the record or a
// copy of it lives. A lookup answers millions of plates, and most of its time
// went into giving each part a string of its own.
struct PlateQuery {
  QString compact;              // the text with every blank (U+0020) removed
  bool isIstanbul = false;      // compact begins with "34"
  QStringView remainder;        // compact after the province code
  bool startsWithDigit = false; // remainder begins with 0-9: no letter group
  QStringView digitRun;         // the digits at the end of remainder, leading zeros included
  int digitCount = 0;
  QStringView letterGroup;      // remainder without digitRun; may carry a block digit (FB/GS)
  int letterCount = 0;          // letters before the block digit was added
  bool hasLetterGroup = false;  // one to three letters after the code, read alike for every province
  SeriesKeys keys;              // search keys in the order they are tried
  QString letterText;           // holds letterGroup when compact does not
};

// Takes an upper-cased plate text apart with PlateReader. Pure: touches
// nothing, never fails.
// "34ABC12" gives keys 34ABC, 34AB?, 34A?? with two digits; "34FB1907" the
// key 34FB1 (the club series are kept by thousand blocks of four-digit numbers).
// A text without blanks shares its characters with `compact`.
PlateQuery ParsePlate(const QString& boxText);

}  // namespace korvalin

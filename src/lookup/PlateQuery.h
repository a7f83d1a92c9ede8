#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace korvalin {

// A typed plate taken apart: what is searched for, and with how many digits.
// Lengths count characters (code points): a letter outside the basic plane
// is one letter, and no key ever cuts one in half.
//
// The parts of the text are views into the record's own strings (compact,
// the first key, letterText), which it never changes: they stay valid while
// the record or a copy of it lives. A lookup answers millions of plates, and
// most of its time went into giving each part a string of its own.
struct PlateQuery {
  QString compact;              // the text with every blank (U+0020) removed
  bool isIstanbul = false;      // compact begins with "34"
  QStringView remainder;        // compact after the province code
  bool startsWithDigit = false; // remainder begins with 0-9: no letter group
  QStringView digitRun;         // the digits at the end of remainder, leading zeros included
  int digitCount = 0;
  QStringView letterGroup;      // remainder without digitRun; may carry a block digit (FB/GS)
  int letterCount = 0;          // letters before the block digit was added
  QStringList keys;             // search keys in the order they are tried
  QString letterText;           // holds letterGroup when neither compact nor a key does
};

// Takes an upper-cased plate text apart. Pure: touches nothing, never fails.
// "34ABC12" gives keys 34ABC, 34AB?, 34A?? with two digits; "34FB1907" the
// key 34FB1 (the club series are kept by thousand blocks of four-digit numbers).
// A text without blanks shares its characters with `compact`.
PlateQuery ParsePlate(const QString& boxText);

}  // namespace korvalin

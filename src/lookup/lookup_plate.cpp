#include "lookup/LookupPlate.h"

#include "data/AllocationTable.h"
#include "lookup/UpperCase.h"

namespace korvalin {

namespace {

// Blanks are U+0020 only; tabs and other spaces are kept.
QString TrimBlanks(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.sliced(begin, end - begin).toString();
}

// Writes the found row's office for the plate's digit count. A digit count
// without a column, or an unreadable column, leaves the district unchanged.
void WriteOffice(PlateDisplay& display, LookupOutcome& outcome, const AllocationTable& table) {
  const int digits = outcome.query.digitCount;
  if (digits < 2 || digits > 5) {
    outcome.status = LookupStatus::NotASeries;
    return;
  }
  const Cell cell = table.Column(digits - 1);
  switch (cell.state) {
    case Cell::State::Text:
      display.district = cell.text;
      outcome.office = cell.text;
      outcome.status = LookupStatus::Found;
      break;
    case Cell::State::Null:
      display.district = QString::fromUtf16(kUnallocated);
      outcome.status = LookupStatus::Unallocated;
      break;
    case Cell::State::Unreadable:
      outcome.status = LookupStatus::TableUnavailable;
      break;
  }
}

// "İSTANBUL - KADIKÖY" is shown as the heading "İSTANBUL" over "KADIKÖY".
void SplitDistrict(PlateDisplay& display) {
  const qsizetype dash = display.district.indexOf(u'-');
  if (dash < 0) {
    display.heading.clear();
  } else {
    const QString text = display.district;
    display.heading = TrimBlanks(QStringView(text).first(dash));
    display.district = TrimBlanks(QStringView(text).sliced(dash + 1));
  }
  display.shadow = display.district;
}

}  // namespace

LookupOutcome LookupPlate(PlateDisplay& display, AllocationTable& table, const QLocale& locale) {
  LookupOutcome outcome;
  display.plateText = UpperCase(display.plateText, locale);
  display.selectionStart = static_cast<int>(display.plateText.size());
  if (QString(display.plateText).remove(u' ').isEmpty()) return outcome;

  const bool tableOpen = table.EnsureOpen();
  outcome.query = ParsePlate(display.plateText);
  outcome.status = LookupStatus::NotASeries;

  if (!outcome.query.keys.isEmpty()) {
    if (!tableOpen) {
      outcome.status = LookupStatus::TableUnavailable;
    } else {
      // The first key found decides, even when its row has no office. No
      // series has an apostrophe: such a key ends the search unanswered, so
      // it never falls through to the office of a wider group.
      for (const QString& key : outcome.query.keys) {
        outcome.keysTried.append(key);
        if (key.contains(u'\'')) break;
        if (table.FindFirst(key)) {
          outcome.matchedKey = key;
          break;
        }
      }
      if (outcome.matchedKey.isEmpty()) {
        display.district = QString::fromUtf16(kUnallocated);
        outcome.status = LookupStatus::Unallocated;
      } else {
        WriteOffice(display, outcome, table);
      }
    }
  }

  SplitDistrict(display);
  return outcome;
}

}  // namespace korvalin

#pragma once

#include "common/Result.h"
#include "data/DataError.h"
#include "lookup/PlateQuery.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace korvalin {

class AllocationTable;
class TableProvider;

// What a lookup made of a plate.
enum class PlateOutcome {
  Empty,                  // nothing but blanks: nothing changes
  Found,                  // the series has an office for the number's length
  NotAllocated,           // "Verilmedi": no such series, or no office listed for the number's length
  NoOfficeForDigitCount,  // the series exists, but no office is kept for numbers of that many digits
  OtherProvince,          // a plate of another province (code 01-81 but 34): `province` names it
  NotAPlate,              // no province code, or an Istanbul text with no letter group of one to three letters
  InvalidText,            // the text holds a broken character (a lone surrogate)
  TableUnavailable,       // the allocation table could not be opened
};

// The answer to one plate, as a value. `heading` and `district` are what the
// main window's labels show afterwards; a window keeps its previous district
// when `district` holds nothing. `province` is the only thing the window does
// not show: a plate of another province leaves the window as any plate it
// cannot read does.
struct PlateAnswer {
  PlateOutcome outcome = PlateOutcome::Empty;
  QString plateText;                // the typed text in the plate's capitals
  PlateQuery query;
  SeriesKeys keysTried;
  bool keyMatched = false;          // the last key tried was found in the table
  std::optional<QString> office;    // the office column of the matched row, when it has one
  QString heading;                  // e.g. "İSTANBUL"; empty when there is no office
  std::optional<QString> district;  // e.g. "KADIKÖY" or "Verilmedi"; nothing: left as it was
  std::optional<Failure<DataError>> tableError;  // why the table could not be opened, when it could not
  int provinceCode = 0;             // 1-81 when the text begins with a province code, otherwise 0
  QString province;                 // that province's name ("İSTANBUL", "ANKARA"), or empty

  // The key that was found, or an empty view when none was.
  QStringView MatchedKey() const { return keyMatched ? keysTried.back() : QStringView(); }
};

inline constexpr char16_t kUnallocated[] = u"Verilmedi";

// Answers one plate, as the window asks: puts `plateText` in the plate's
// capitals (UpperCase: every i is the plate's I, other letters under
// `locale`), parses it, searches the table with the plate's keys in order
// (the first key found decides) and reads the office for the number's
// length. Lines of bytes are answered alike by LineLookup.
// Safe to call from several threads at once on one table.
PlateAnswer LookupPlate(const QString& plateText, const AllocationTable& table, const QLocale& locale);

// The same, asking `tables` for the table first; that first request opens it
// (and writes the database file where the provider keeps one) for any plate
// that is not blank.
PlateAnswer LookupPlate(const QString& plateText, TableProvider& tables, const QLocale& locale);

// The same for text that is not a QString of its own (copied once).
inline PlateAnswer LookupPlate(QStringView plateText, const AllocationTable& table, const QLocale& locale) {
  return LookupPlate(plateText.toString(), table, locale);
}
inline PlateAnswer LookupPlate(QStringView plateText, TableProvider& tables, const QLocale& locale) {
  return LookupPlate(plateText.toString(), tables, locale);
}

}  // namespace korvalin

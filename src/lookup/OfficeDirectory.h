#pragma once

#include "data/AllocationRow.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace korvalin {

class AllocationTable;

// One series of an office for one length of the plate number. `series` is
// the table's key: "34KA", "34C??" (every three-letter series beginning with
// C that has no row of its own), "34FB1" (club series FB, numbers 1001-2000).
struct OfficeSeries {
  QString series;
  int digitCount = 0;  // 2 to 5
};

// A registration office and every series it issued, as the table says.
struct Office {
  QString name;      // as the table holds it: "İSTANBUL - KADIKÖY"
  QString district;  // as the window shows it: "KADIKÖY"
  std::vector<OfficeSeries> series;  // in table order; digit counts ascending within a series
};

// The table read the other way round: from an office to its series. Only
// rows that a lookup can read count: of two rows with the same key, the
// first (the one FindFirst returns) decides, so a series is listed for
// an office exactly when LookupPlate answers that office for it.
class OfficeDirectory {
public:
  explicit OfficeDirectory(const AllocationTable& table);

  // Every office, in the Turkish alphabetical order of its district.
  const std::vector<Office>& Offices() const { return offices_; }

  // The office `name` means, or null. Names match without regard to case,
  // the marks of Turkish letters or the "İSTANBUL - " prefix: "kadıköy",
  // "KADIKOY", "İSTANBUL - KADIKÖY" are all KADIKÖY.
  const Office* Find(QStringView name) const;

  // The districts of the (at most) `count` offices whose names are closest to
  // `name`, closest first: for telling someone what they may have meant.
  QStringList Closest(QStringView name, int count = 3) const;

  // The rows a lookup can read, in table order: the first row of every key.
  const std::vector<const AllocationRow*>& Rows() const { return rows_; }

private:
  std::vector<Office> offices_;
  QStringList matchTexts_;  // OfficeMatchText of each office's district, by index
  std::vector<const AllocationRow*> rows_;
};

// An office name folded for matching: lower case, Turkish letters without
// their marks (ç ğ ı İ ö ş ü -> c g i i o s u), the "İSTANBUL -" prefix and
// surrounding blanks dropped.
QString OfficeMatchText(QStringView name);

// An office text as the window shows it: "İSTANBUL - KADIKÖY" is the heading
// "İSTANBUL" over the district "KADIKÖY", split at the first "-" and without
// the blanks around either; a text without "-" is all district, unheaded.
struct OfficeParts {
  QStringView heading;
  QStringView district;
};
OfficeParts SplitOffice(QStringView office);

// "İSTANBUL - KADIKÖY" -> "KADIKÖY": SplitOffice's district.
QString DistrictOfOffice(QStringView office);

}  // namespace korvalin

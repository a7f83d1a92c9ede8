#include "lookup/TableSearch.h"

#include "data/AllocationTable.h"
#include "lookup/Province.h"

namespace korvalin {

PlateOutcome OutcomeWithoutSearch(int provinceCode, bool hasLetterGroup) {
  // Another province's plate is read as Istanbul's would be: a letter group
  // of one to three letters after the code. Its number is not judged.
  return provinceCode && provinceCode != kIstanbulCode && hasLetterGroup ? PlateOutcome::OtherProvince
                                                                         : PlateOutcome::NotAPlate;
}

TableFinding SearchTable(const SeriesKeys& keys, int digitCount, const AllocationTable& table) {
  TableFinding finding;
  const AllocationRow* row = nullptr;
  while (finding.keysTried < keys.size()) {
    const QStringView key = keys[finding.keysTried++];
    if (key.contains(u'\'')) break;
    if ((row = table.FindFirst(key))) break;
  }
  finding.keyMatched = row != nullptr;
  if (row && (digitCount < 2 || digitCount > 5)) {
    finding.outcome = PlateOutcome::NoOfficeForDigitCount;
    return finding;
  }
  if (row) {
    const std::optional<QString>& office = AllocationTable::Column(*row, digitCount - 1);
    if (office) finding.office = &office;
  }
  finding.outcome = finding.office ? PlateOutcome::Found : PlateOutcome::NotAllocated;
  return finding;
}

}  // namespace korvalin

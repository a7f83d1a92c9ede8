#include "lookup/LookupPlate.h"

#include "data/AllocationTable.h"
#include "data/TableProvider.h"
#include "lookup/OfficeDirectory.h"
#include "lookup/Province.h"
#include "lookup/TableSearch.h"
#include "lookup/UpperCase.h"

#include <array>
#include <cstdint>
#include <tuple>

namespace korvalin {

namespace {

bool IsBlank(QStringView text) {
  for (const QChar c : text)
    if (c != u' ') return false;
  return true;
}

bool HasBrokenCharacter(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
      ++i;
    else if (text[i].isSurrogate())
      return true;
  }
  return false;
}

// The table holds a few dozen office texts: each is split once per thread,
// and later answers share the split texts instead of making new ones. The
// texts come from the table's rows, so the same office is the same
// characters in memory: the place of its characters finds it, without
// reading them (the memo's copy keeps them, so no other text can take the
// place while it is remembered). Another copy of the same text is only
// split again.
void Show(PlateAnswer& answer, const QString& text) {
  struct Shown {
    QString text, heading, district;
  };
  thread_local std::array<Shown, 64> memo;
  static_assert(std::tuple_size_v<decltype(memo)> == 64);
  const std::uint64_t place = reinterpret_cast<quintptr>(text.constData());
  Shown& shown = memo[(place * 0x9E3779B97F4A7C15ull) >> 58];  // the top six bits of a mix of every bit
  if (shown.text.isNull() || shown.text.constData() != text.constData() || shown.text.size() != text.size()) {
    shown.text = text;
    const OfficeParts parts = SplitOffice(text);
    shown.heading = parts.heading.toString();
    shown.district = parts.district.toString();
  }
  answer.heading = shown.heading;
  answer.district = shown.district;
}

const QString& Unallocated() {
  static const QString text = QString::fromUtf16(kUnallocated);
  return text;
}

void Answer(PlateAnswer& answer, const AllocationTable& table) {
  const TableFinding found = SearchTable(answer.query.keys, answer.query.digitCount, table);
  answer.keysTried = answer.query.keys.first(found.keysTried);
  answer.keyMatched = found.keyMatched;
  answer.outcome = found.outcome;
  if (found.outcome == PlateOutcome::NoOfficeForDigitCount) return;
  if (found.office) answer.office = *found.office;
  Show(answer, answer.office ? *answer.office : Unallocated());
}

// Upper-cases and parses; false when the answer is complete without the table.
bool Prepare(PlateAnswer& answer, const QString& plateText, const QLocale& locale) {
  answer.plateText = UpperCase(plateText, locale);
  if (IsBlank(answer.plateText)) return false;
  answer.query = ParsePlate(answer.plateText);
  answer.provinceCode = ProvinceCode(answer.query.compact);
  answer.province = ProvinceName(answer.provinceCode);
  answer.outcome = OutcomeWithoutSearch(answer.provinceCode, answer.query.hasLetterGroup);
  // Judged on the text as given: an upper-casing without ICU puts U+FFFD,
  // which reads like a letter, in place of a broken character.
  if (HasBrokenCharacter(plateText)) answer.outcome = PlateOutcome::InvalidText;
  return true;
}

bool NeedsTable(const PlateAnswer& answer) {
  return answer.outcome == PlateOutcome::NotAPlate && !answer.query.keys.isEmpty();
}

}  // namespace

PlateAnswer LookupPlate(const QString& plateText, const AllocationTable& table, const QLocale& locale) {
  PlateAnswer answer;
  if (Prepare(answer, plateText, locale) && NeedsTable(answer)) Answer(answer, table);
  return answer;
}

PlateAnswer LookupPlate(const QString& plateText, TableProvider& tables, const QLocale& locale) {
  PlateAnswer answer;
  if (!Prepare(answer, plateText, locale)) return answer;
  const Result<const AllocationTable*, DataError> table = tables.Table();
  if (!table) answer.tableError = table.error();
  if (!NeedsTable(answer)) return answer;
  if (table)
    Answer(answer, *table.value());
  else
    answer.outcome = PlateOutcome::TableUnavailable;
  return answer;
}

}  // namespace korvalin

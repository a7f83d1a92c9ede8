// Fuzzes the plate parser and the lookup cascade with arbitrary text and
// checks what the lookup promises, not only that it survives:
// - keys: none, one or three, each "34" + the letter group (or its "?"/"??"
//   forms), derived from the text as the parsing rules say;
// - the answer is the office of the first key found, split at its first "-",
//   or "Verilmedi", or the district left as it was;
// - a blank box changes nothing; the box is upper-cased as QLocale does it.
//
// Input: one byte of options, then the plate text.
//   bits 0-1  locale: Turkish, English, C, Azerbaijani
//   bit 2     the text is UTF-16 (lone surrogates and NULs reach the parser),
//             otherwise UTF-8 (invalid sequences become U+FFFD)
//   bits 3-4  what the labels showed before
#include "FuzzCheck.h"

#include "data/AllocationTable.h"
#include "data/DatabaseResource.h"
#include "lookup/LookupPlate.h"
#include "lookup/PlateQuery.h"
#include "lookup/UpperCase.h"

#include <QHash>
#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace korvalin;

namespace {

struct Fixture {
  AllocationTable table{LoadDatabaseResource()};
  // The first row of every key, found by walking the rows in table order:
  // independent of the table's own index.
  QHash<QString, const AllocationRow*> firstRow;

  Fixture() {
    if (!table.EnsureOpen()) std::abort();
    for (const AllocationRow& row : table.Rows()) {
      if (!firstRow.contains(row.plaka)) firstRow.insert(row.plaka, &row);
      // The apostrophe rule relies on this.
      if (row.plaka.contains(u'\'')) std::abort();
    }
  }
};

Fixture& Shared() {
  static Fixture fixture;
  return fixture;
}

bool IsAsciiDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// The keys of an upper-cased text, written out from the parsing rules.
QStringList ExpectedKeys(const QString& text, int* digitCount) {
  QString compact = text;
  compact.remove(u' ');
  qsizetype runStart = compact.size();
  while (runStart > 2 && IsAsciiDigit(compact[runStart - 1])) --runStart;
  *digitCount = compact.size() > 2 ? static_cast<int>(compact.size() - runStart) : 0;
  if (!compact.startsWith(QLatin1String("34")) || compact.size() < 3 || IsAsciiDigit(compact[2])) return {};
  const QString run = compact.mid(runStart);
  QString letters = compact.mid(2);
  if (!run.isEmpty()) letters.replace(run, QString());
  const qsizetype count = letters.size();
  if (count < 1 || count > 3) return {};
  if (run.size() == 4 && (letters == QLatin1String("FB") || letters == QLatin1String("GS"))) {
    const int n = run.toInt();
    if (n > 0) letters += QChar(u'0' + (n + 999) / 1000 - 1);
  }
  const QString province = QStringLiteral("34");
  if (count < 3) return {province + letters};
  return {province + letters, province + letters.left(2) + u'?', province + letters.left(1) + QStringLiteral("??")};
}

QString Trimmed(const QString& text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin);
}

// What the labels show for a district text: heading before the first "-".
PlateDisplay Shown(const QString& district) {
  PlateDisplay shown;
  const qsizetype dash = district.indexOf(u'-');
  shown.district = dash < 0 ? district : Trimmed(district.mid(dash + 1));
  shown.heading = dash < 0 ? QString() : Trimmed(district.left(dash));
  shown.shadow = shown.district;
  return shown;
}

void CheckKeyShapes(const PlateQuery& q, const QString& text) {
  const QStringList& keys = q.keys;
  FUZZ_REQUIRE(keys.size() == 0 || keys.size() == 1 || keys.size() == 3, text);
  for (const QString& key : keys) FUZZ_REQUIRE(key.startsWith(QLatin1String("34")) && key.size() >= 3, text);
  if (keys.size() == 3) {
    FUZZ_REQUIRE(keys[0].size() == 5, text);
    FUZZ_REQUIRE(keys[1] == keys[0].left(4) + u'?', text);
    FUZZ_REQUIRE(keys[2] == keys[0].left(3) + QStringLiteral("??"), text);
  }
  if (keys.size() == 1) FUZZ_REQUIRE(keys[0].size() <= 5, text);
  if (!keys.isEmpty()) {
    FUZZ_REQUIRE(q.isIstanbul && !q.startsWithDigit, text);
    FUZZ_REQUIRE(keys[0] == QStringLiteral("34") + q.letterGroup, text);
  }
  QString compact = text;
  compact.remove(u' ');
  FUZZ_REQUIRE(q.compact == compact, text);
  FUZZ_REQUIRE(q.digitCount == q.digitRun.size() && q.compact.endsWith(q.digitRun), text);
  for (const QChar c : q.digitRun) FUZZ_REQUIRE(IsAsciiDigit(c), text);

  int digitCount = 0;
  FUZZ_REQUIRE(keys == ExpectedKeys(text, &digitCount), text);
  FUZZ_REQUIRE(q.digitCount == digitCount, text);
}

PlateDisplay Before(uint8_t options) {
  switch ((options >> 3) & 3) {
    case 0: return {};
    case 1: return {{}, 0, QStringLiteral(u"İSTANBUL"), QStringLiteral(u"KADIKÖY"), QStringLiteral(u"KADIKÖY")};
    case 2: return {{}, 0, QString(), QStringLiteral("Verilmedi"), QStringLiteral("Verilmedi")};
    default: return {{}, 0, QStringLiteral("H"), QStringLiteral(" A - B - C "), QStringLiteral("S")};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Fixture& fixture = Shared();
  const uint8_t options = data[0];
  const char* bytes = reinterpret_cast<const char*>(data + 1);
  const qsizetype length = static_cast<qsizetype>(size - 1);
  QString text;
  if (options & 4) {
    text.resize(length / 2);
    std::memcpy(text.data(), bytes, static_cast<size_t>(text.size()) * 2);
  } else {
    text = QString::fromUtf8(bytes, length);
  }
  const QLocale locale = LocaleOf(options);

  // The parser on any text, upper-cased or not.
  CheckKeyShapes(ParsePlate(text), text);

  // The fast upper-casing gives what QLocale gives.
  const QString upper = UpperCase(text, locale);
  FUZZ_REQUIRE(upper == locale.toUpper(text), text);

  const PlateDisplay before = Before(options);
  PlateDisplay display = before;
  display.plateText = text;
  const LookupOutcome outcome = LookupPlate(display, fixture.table, locale);
  FUZZ_REQUIRE(display.plateText == upper, text);
  FUZZ_REQUIRE(display.selectionStart == upper.size(), text);

  if (QString(upper).remove(u' ').isEmpty()) {
    FUZZ_REQUIRE(outcome.status == LookupStatus::Empty, text);
    FUZZ_REQUIRE(display.heading == before.heading && display.district == before.district &&
                     display.shadow == before.shadow,
                 text);
    return 0;
  }

  const PlateQuery& q = outcome.query;
  CheckKeyShapes(q, upper);

  // Walk the keys as the cascade does: the first one found decides; a key
  // with an apostrophe names no series and ends the walk unanswered.
  QStringList tried;
  const AllocationRow* row = nullptr;
  QString matched;
  for (const QString& key : q.keys) {
    tried.append(key);
    if (key.contains(u'\'')) break;
    if (const AllocationRow* found = fixture.firstRow.value(key)) {
      row = found;
      matched = key;
      break;
    }
  }
  FUZZ_REQUIRE(outcome.keysTried == tried, text);
  FUZZ_REQUIRE(outcome.matchedKey == matched, text);
  if (!matched.isEmpty()) FUZZ_REQUIRE(q.keys.contains(outcome.matchedKey), text);

  PlateDisplay expected = Shown(before.district);  // the district left as it was
  LookupStatus status = LookupStatus::NotASeries;
  std::optional<QString> office;
  if (!q.keys.isEmpty()) {
    if (!row) {
      expected = Shown(QString::fromUtf16(kUnallocated));
      status = LookupStatus::Unallocated;
    } else if (q.digitCount >= 2 && q.digitCount <= 5) {
      office = row->offices[static_cast<size_t>(q.digitCount - 2)];
      expected = Shown(office ? *office : QString::fromUtf16(kUnallocated));
      status = office ? LookupStatus::Found : LookupStatus::Unallocated;
    }
  }
  FUZZ_REQUIRE(outcome.status == status, text);
  FUZZ_REQUIRE(outcome.office == office, text);
  FUZZ_REQUIRE(display.heading == expected.heading, text);
  FUZZ_REQUIRE(display.district == expected.district, text);
  FUZZ_REQUIRE(display.shadow == display.district, text);
  if (status == LookupStatus::Found) {
    // What the data set holds: "İSTANBUL - " and the district.
    FUZZ_REQUIRE(display.heading == QStringLiteral(u"İSTANBUL") && !display.district.isEmpty(), text);
  }
  return 0;
}

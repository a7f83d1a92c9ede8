// Fuzzes the plate parser and the lookup cascade with arbitrary text and
// checks what the lookup promises, not only that it survives:
// - keys: none, one or three, each "34" + the letter group (or its "?"/"??"
//   forms), derived from the text as the parsing rules say, counting
//   characters (a surrogate pair is one) and never cutting one;
// - the outcome and the answer: the office of the first key found, split at
//   its first "-", or "Verilmedi", or no district at all; text with a broken
//   character never gets a district;
// - a blank text asks for nothing; the text is upper-cased as QLocale does
//   it, but every I is the plate's dotless one.
//
// Input: one byte of options, then the plate text.
//   bits 0-1  locale: Turkish, English, C, Azerbaijani
//   bit 2     the text is UTF-16 (lone surrogates and NULs reach the parser),
//             otherwise UTF-8 (invalid sequences become U+FFFD)
#include "FuzzCheck.h"

#include "data/AllocationTable.h"
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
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
  EmbeddedTable tables{LoadDatabaseResource()};
  const AllocationTable* table = nullptr;
  // The first row of every key, found by walking the rows in table order:
  // independent of the table's own index.
  QHash<QString, const AllocationRow*> firstRow;

  Fixture() {
    const Result<const AllocationTable*, DataError> opened = tables.Table();
    if (!opened) std::abort();
    table = opened.value();
    for (const AllocationRow& row : table->Rows()) {
      if (!firstRow.contains(row.seriesKey)) firstRow.insert(row.seriesKey, &row);
      // The apostrophe rule relies on this.
      if (row.seriesKey.contains(u'\'')) std::abort();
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

// The text cut into characters: a surrogate pair stays together.
QStringList Characters(const QString& text) {
  QStringList characters;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    characters.append(text.mid(i, pair ? 2 : 1));
    if (pair) ++i;
  }
  return characters;
}

// The keys of an upper-cased text, written out from the parsing rules.
QStringList ExpectedKeys(const QString& text, int* digitCount) {
  QString compact = text;
  compact.remove(u' ');
  const QStringList characters = Characters(compact);
  const QString remainder = characters.mid(2).join(QString());
  qsizetype runStart = remainder.size();
  while (runStart > 0 && IsAsciiDigit(remainder[runStart - 1])) --runStart;
  *digitCount = static_cast<int>(remainder.size() - runStart);
  if (!compact.startsWith(QLatin1String("34")) || remainder.isEmpty() || IsAsciiDigit(remainder[0])) return {};
  const QString run = remainder.mid(runStart);
  QString letters = remainder;
  if (!run.isEmpty()) letters.replace(run, QString());
  const QStringList letterList = Characters(letters);
  const qsizetype count = letterList.size();
  if (count < 1 || count > 3) return {};
  if (run.size() == 4 && (letters == QLatin1String("FB") || letters == QLatin1String("GS"))) {
    const int n = run.toInt();
    if (n > 0) letters += QChar(u'0' + (n + 999) / 1000 - 1);
  }
  const QString province = QStringLiteral("34");
  if (count < 3) return {province + letters};
  return {province + letters, province + letterList.mid(0, 2).join(QString()) + u'?',
          province + letterList.first() + QStringLiteral("??")};
}

QString Trimmed(const QString& text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.mid(begin, end - begin);
}

// Heading and district for an office text: the heading before the first "-".
std::pair<QString, QString> Shown(const QString& office) {
  const qsizetype dash = office.indexOf(u'-');
  if (dash < 0) return {QString(), office};
  return {Trimmed(office.left(dash)), Trimmed(office.mid(dash + 1))};
}

void CheckKeyShapes(const PlateQuery& q, const QString& text) {
  const QStringList keys = q.keys.toList();
  FUZZ_REQUIRE(keys.size() == 0 || keys.size() == 1 || keys.size() == 3, text);
  for (const QString& key : keys) FUZZ_REQUIRE(key.startsWith(QLatin1String("34")) && key.size() >= 3, text);
  if (keys.size() == 3) {
    const QStringList characters = Characters(keys[0]);
    FUZZ_REQUIRE(characters.size() == 5, text);
    FUZZ_REQUIRE(keys[1] == characters.mid(0, 4).join(QString()) + u'?', text);
    FUZZ_REQUIRE(keys[2] == characters.mid(0, 3).join(QString()) + QStringLiteral("??"), text);
  }
  if (keys.size() == 1) FUZZ_REQUIRE(Characters(keys[0]).size() <= 5, text);
  if (!keys.isEmpty()) {
    FUZZ_REQUIRE(q.isIstanbul && !q.startsWithDigit, text);
    FUZZ_REQUIRE(keys[0] == QStringLiteral("34") + q.letterGroup.toString(), text);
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

bool HasBrokenCharacter(const QString& text) {
  for (const QString& character : Characters(text))
    if (character.size() == 1 && character[0].isSurrogate()) return true;
  return false;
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

  // The fast upper-casing gives what QLocale gives, with U+FFFD for a broken
  // character in every build, and with every I the plate's: "İ" (as the
  // locale may make "i") is "I", and a dot above an I goes.
  const QString upper = UpperCase(text, locale);
  QString expected = locale.toUpper(text);
  for (qsizetype i = 0; i < expected.size(); ++i) {
    if (expected[i].isHighSurrogate() && i + 1 < expected.size() && expected[i + 1].isLowSurrogate())
      ++i;
    else if (expected[i].isSurrogate())
      expected[i] = QChar::ReplacementCharacter;
  }
  expected.replace(QChar(u'\u0130'), QChar(u'I'));
  for (qsizetype at; (at = expected.indexOf(QStringLiteral(u"I\u0307"))) >= 0;) expected.remove(at + 1, 1);
  FUZZ_REQUIRE(upper == expected, text);

  const PlateAnswer answer = LookupPlate(text, *fixture.table, locale);
  FUZZ_REQUIRE(answer.plateText == upper, text);

  if (QString(upper).remove(u' ').isEmpty()) {
    FUZZ_REQUIRE(answer.outcome == PlateOutcome::Empty && !answer.district && answer.heading.isEmpty(), text);
    return 0;
  }
  if (HasBrokenCharacter(text)) {
    FUZZ_REQUIRE(answer.outcome == PlateOutcome::InvalidText && !answer.district && answer.heading.isEmpty(), text);
    return 0;
  }

  const PlateQuery& q = answer.query;
  CheckKeyShapes(q, upper);

  // Walk the keys as the cascade does: the first one found decides; a key
  // with an apostrophe names no series and ends the walk unanswered.
  QStringList tried;
  const AllocationRow* row = nullptr;
  QString matched;
  for (const QStringView key : q.keys) {
    tried.append(key.toString());
    if (key.contains(u'\'')) break;
    if (const AllocationRow* found = fixture.firstRow.value(key.toString())) {
      row = found;
      matched = key.toString();
      break;
    }
  }
  FUZZ_REQUIRE(answer.keysTried.toList() == tried, text);
  FUZZ_REQUIRE(answer.MatchedKey() == matched, text);

  // The province: the first two characters, when they are 01 to 81.
  const bool codeDigits = q.compact.size() >= 2 && q.compact[0].isDigit() && q.compact[1].isDigit() &&
                          q.compact[0].unicode() < 0x80 && q.compact[1].unicode() < 0x80;
  const int code = codeDigits ? q.compact.first(2).toInt() : 0;
  const int province = code >= 1 && code <= 81 ? code : 0;
  FUZZ_REQUIRE(answer.provinceCode == province && answer.province.isEmpty() == (province == 0), text);
  FUZZ_REQUIRE(province != 34 || answer.province == QStringLiteral(u"İSTANBUL"), text);

  const bool letterGroup = !q.startsWithDigit && q.letterCount >= 1 && q.letterCount <= 3;
  PlateOutcome outcome =
      province && province != 34 && letterGroup ? PlateOutcome::OtherProvince : PlateOutcome::NotAPlate;
  std::optional<QString> office;
  std::optional<QString> shownOffice;  // the text the answer shows, if any
  if (!q.keys.isEmpty()) {
    if (!row) {
      outcome = PlateOutcome::NotAllocated;
      shownOffice = QString::fromUtf16(kUnallocated);
    } else if (q.digitCount >= 2 && q.digitCount <= 5) {
      office = row->offices[static_cast<size_t>(q.digitCount - 2)];
      outcome = office ? PlateOutcome::Found : PlateOutcome::NotAllocated;
      shownOffice = office.value_or(QString::fromUtf16(kUnallocated));
    } else {
      outcome = PlateOutcome::NoOfficeForDigitCount;
    }
  }
  FUZZ_REQUIRE(answer.outcome == outcome, text);
  FUZZ_REQUIRE(answer.office == office, text);
  if (shownOffice) {
    const auto [heading, district] = Shown(*shownOffice);
    FUZZ_REQUIRE(answer.heading == heading && answer.district == district, text);
  } else {
    FUZZ_REQUIRE(answer.heading.isEmpty() && !answer.district, text);
  }
  if (outcome == PlateOutcome::Found) {
    // What the data set holds: "İSTANBUL - " and the district.
    FUZZ_REQUIRE(answer.heading == QStringLiteral(u"İSTANBUL") && !answer.district->isEmpty(), text);
  }
  return 0;
}

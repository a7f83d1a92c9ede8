#include "lookup/AsciiPlateKey.h"

#include "data/AllocationTable.h"
#include "lookup/AnswerJson.h"
#include "lookup/LookupPlate.h"
#include "lookup/PlateQuery.h"
#include "lookup/UpperCase.h"

#include "QtPrinters.h"
#include "SharedTable.h"
#include "RandomPlates.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvalin {
namespace {

using test::SharedTable;

// Everything of an answer but the line itself: what callers remember under
// the line's key.
std::string AnswerFields(const QString& line, const QLocale& locale) {
  std::string fields;
  AppendJsonAnswerFields(fields, LookupPlate(line, SharedTable(), locale));
  return fields;
}

// Lines with one key must get one answer; the key's compact text and
// reading are the parse's.
void ExpectKeysStandForOneAnswer(const std::vector<std::string>& lines, const QLocale& locale) {
  AsciiPlateKey reader(UpperCasesToDottedI(locale));
  std::unordered_map<std::string, std::string> answerOfKey;
  for (const std::string& line : lines) {
    ASSERT_TRUE(reader.Read(line)) << line;
    const QString text = QString::fromStdString(line);
    const PlateQuery parsed = ParsePlate(UpperCase(text, locale));
    EXPECT_EQ(reader.Compact(), parsed.compact.toStdString()) << line;
    // The reading handed to writers of the search is the parse's.
    const PlateReader<char>& plate = reader.Reading();
    ASSERT_EQ(plate.KeyCount(), parsed.keys.size()) << line;
    for (int i = 0; i < plate.KeyCount(); ++i) {
      char key[16];
      EXPECT_EQ(std::string_view(key, static_cast<size_t>(plate.WriteKey(i, key) - key)), parsed.keys[i].toString().toStdString()) << line;
    }
    EXPECT_EQ(plate.DigitCount(), parsed.digitCount) << line;
    const auto [known, added] = answerOfKey.try_emplace(std::string(reader.Key()), std::string());
    if (added)
      known->second = AnswerFields(text, locale);
    else
      EXPECT_EQ(known->second, AnswerFields(text, locale)) << line << " key " << reader.Key();
  }
}

// Every letter group of one to three letters with a number of every length,
// and every number of the club series FB and GS: wherever two lines share a
// key, the full lookup answers them alike.
TEST(AsciiPlateKey, KeyStandsForOneAnswerOverEveryGroupAndClubNumber) {
  const std::vector<std::string> lines = test::EveryLetterGroupPlate();
  for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Turkish)}) {
    SCOPED_TRACE(locale.name().toStdString());
    std::vector<std::string> keyed;
    AsciiPlateKey reader(UpperCasesToDottedI(locale));
    for (const std::string& line : lines)
      if (reader.Read(line)) keyed.push_back(line);
    ExpectKeysStandForOneAnswer(keyed, locale);
  }
}

// Lines with one byte-level key must get one answer, also odd ones.
TEST(AsciiPlateKey, EqualKeysMeanEqualAnswersOnRandomLines) {
  QRandomGenerator random(34);
  for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Turkish)}) {
    AsciiPlateKey reader(UpperCasesToDottedI(locale));
    std::vector<std::string> keyed;
    std::set<std::string> keys;
    for (const std::string& line : test::RandomPlateLines(random, 30000)) {
      if (!reader.Read(line)) continue;
      keyed.push_back(line);
      keys.insert(std::string(reader.Key()));
    }
    EXPECT_GT(keyed.size(), 10000u);  // many lines take the byte path
    EXPECT_LT(keys.size(), keyed.size() / 3);  // and share keys
    ExpectKeysStandForOneAnswer(keyed, locale);
  }
}

TEST(AsciiPlateKey, LeavesAnythingUnusualToTheFullLookup) {
  AsciiPlateKey english(false);
  AsciiPlateKey turkish(true);
  for (const char* line : {"34 ABCD 12", "34 A1B 12", "34 Ç 12", "34 A\xff 12"}) EXPECT_FALSE(english.Read(line)) << line;
  EXPECT_FALSE(english.Read(std::string(AsciiPlateKey::kMaxLine + 1, 'A')));
  EXPECT_TRUE(english.Read("34 abi 12"));
  EXPECT_FALSE(turkish.Read("34 abi 12"));  // i is İ there
  ASSERT_TRUE(english.Read("34\tA 12"));
  EXPECT_TRUE(english.HasControl());
  ASSERT_TRUE(english.Read("34 fb 1907"));
  EXPECT_FALSE(english.HasControl());
  EXPECT_EQ(english.Key(), "34FB1907#4");
}

}  // namespace
}  // namespace korvalin

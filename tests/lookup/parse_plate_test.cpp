/*
 * Checks how ParsePlate takes a plate apart: the digits at the end, the letter group before them,
 * and the table keys to try from narrow to wide. No table or locale is involved, and the text is
 * given in upper case because ParsePlate gets it that way from its callers in the tests. The
 * parameterized cases pin the order of the keys; the last test looks at the remaining fields of
 * PlateQuery.
 */
#include "lookup/PlateQuery.h"

#include "CaseName.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

// digitRun is the run of digits that ends the text, empty when something else ends it. letterGroup
// includes the block digit of a club series, so 34FB1907 expects FB1. Empty keys mean that there
// is nothing to look up.
struct ParseCase {
  const char16_t* text;
  const char16_t* digitRun;
  const char16_t* letterGroup;
  const char16_t* keys;  // separated by blanks
};

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << QString::fromUtf16(c.text).toStdString();
}

class ParsePlateCases : public testing::TestWithParam<ParseCase> {};

TEST_P(ParsePlateCases, GivesKeysInOrder) {
  const ParseCase& c = GetParam();
  const PlateQuery q = ParsePlate(QString::fromUtf16(c.text));
  EXPECT_EQ(q.digitRun, QString::fromUtf16(c.digitRun));
  EXPECT_EQ(q.digitCount, q.digitRun.size());
  EXPECT_EQ(q.letterGroup, QString::fromUtf16(c.letterGroup));
  EXPECT_EQ(q.keys.toList(), QString::fromUtf16(c.keys).split(u' ', Qt::SkipEmptyParts));
}

// The club blocks agree with (n - 1) / 1000 rounded down: 1000 gives 0, 1001 gives 1, 1907 gives 1
// and 9999 gives 9. 0000 lies before the first block and keeps the plain key 34FB, as do numbers
// of three or five digits. Digits between letters are dropped from the group, so 34A1B1 reads as
// AB with the single digit 1.
INSTANTIATE_TEST_SUITE_P(
    Plates, ParsePlateCases,
    testing::Values(
        ParseCase{u"34ABC12", u"12", u"ABC", u"34ABC 34AB? 34A??"},
        ParseCase{u"34AB012", u"012", u"AB", u"34AB"},
        // Club series: four-digit numbers by thousand blocks, closed at the top.
        ParseCase{u"34FB1907", u"1907", u"FB1", u"34FB1"},
        ParseCase{u"34GS1000", u"1000", u"GS0", u"34GS0"},
        ParseCase{u"34GS1001", u"1001", u"GS1", u"34GS1"},
        ParseCase{u"34GS0001", u"0001", u"GS0", u"34GS0"},
        ParseCase{u"34FB9999", u"9999", u"FB9", u"34FB9"},
        ParseCase{u"34FB0000", u"0000", u"FB", u"34FB"},
        ParseCase{u"34FB907", u"907", u"FB", u"34FB"},
        ParseCase{u"34FB19070", u"19070", u"FB", u"34FB"},
        ParseCase{u"34FBA1907", u"1907", u"FBA", u"34FBA 34FB? 34F??"},
        ParseCase{u"06ABC12", u"12", u"ABC", u""},
        ParseCase{u"341234", u"1234", u"", u""},
        ParseCase{u"34", u"", u"", u""},
        ParseCase{u"3", u"", u"", u""},
        ParseCase{u"34ABCD12", u"12", u"ABCD", u""},
        ParseCase{u"34ABC", u"", u"ABC", u"34ABC 34AB? 34A??"},
        ParseCase{u"34A1B1", u"1", u"AB", u"34AB"},
        ParseCase{u"3 4 A B 1 2", u"12", u"AB", u"34AB"},
        // Only U+0020 is a blank: a tab stays and becomes part of the letters.
        ParseCase{u"34\tA12", u"12", u"\tA", u"34\tA"},
        // Digits are 0-9 only; other characters are letters to the parser.
        ParseCase{u"34A'12", u"12", u"A'", u"34A'"},
        ParseCase{u"34Ç١٢", u"", u"Ç١٢", u"34Ç١٢ 34Ç١? 34Ç??"},
        ParseCase{u"34ABC12X", u"", u"ABC12X", u""},
        // Characters, not UTF-16 units, are counted and kept whole.
        ParseCase{u"34A😀12", u"12", u"A😀", u"34A😀"},
        ParseCase{u"34😀BC12", u"12", u"😀BC", u"34😀BC 34😀B? 34😀??"},
        ParseCase{u"34AB😀C12", u"12", u"AB😀C", u""},
        ParseCase{u"3😀4AB12", u"12", u"4AB", u""}),
    [](const testing::TestParamInfo<ParseCase>& info) { return test::CaseName(QString::fromUtf16(info.param.text)); });

TEST(ParsePlate, DissectsTheCompactText) {
  const PlateQuery q = ParsePlate(QStringLiteral("34 ABC 12"));
  EXPECT_EQ(q.compact, QStringLiteral("34ABC12"));
  EXPECT_TRUE(q.isIstanbul);
  // The remainder is what follows the two characters of the province code, with the blanks already
  // gone.
  EXPECT_EQ(q.remainder, QStringLiteral("ABC12"));
  EXPECT_FALSE(q.startsWithDigit);
  EXPECT_EQ(q.letterCount, 3);

  const PlateQuery club = ParsePlate(QStringLiteral("34FB1907"));
  EXPECT_EQ(club.letterCount, 2);  // counted before the block digit

  // With a digit straight after the code there is no letter group, hence no key, although the
  // province is 34.
  const PlateQuery digitFirst = ParsePlate(QStringLiteral("34 1234"));
  EXPECT_TRUE(digitFirst.startsWithDigit);
  EXPECT_TRUE(digitFirst.keys.isEmpty());
}

}  // namespace
}  // namespace korvalin

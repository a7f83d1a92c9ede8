/*
 * Checks how a series with its digit count is written for people, and that the number ranges shown
 * agree with the lookup. One test formats hand-picked series directly. The other lists the series
 * of each office through --buro, takes the thousand blocks out of the printed lines and looks up
 * plates at the edges of each block.
 */
#include "cli/OfficeListing.h"

#include "MemoryInput.h"
#include "SharedTable.h"
#include "cli/Sorgu.h"
#include "common/ByteSink.h"
#include "lookup/LookupPlate.h"
#include "lookup/OfficeDirectory.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

// With four digits, block digit d stands for d*1000+1 to d*1000+1000: 34FB1 gives 1001-2000. Digit
// 9 stops at 9999, as 10000 has five digits.
TEST(SeriesShown, ClubSeriesShowTheirThousandBlock) {
  const struct {
    const char16_t* series;
    int digits;
    const char* shown;
  } cases[] = {
      {u"34FB0", 4, "34 FB 0001-1000"}, {u"34FB1", 4, "34 FB 1001-2000"}, {u"34GS5", 4, "34 GS 5001-6000"},
      {u"34GS8", 4, "34 GS 8001-9000"}, {u"34FB9", 4, "34 FB 9001-9999"},
      // Not a thousand block: another digit count, another series, no block digit.
      {u"34FB5", 3, "34 FB5"}, {u"34FA5", 4, "34 FA5"}, {u"34FB", 4, "34 FB"}, {u"34GS?", 4, "34 GS?"},
      {u"34C??", 2, "34 C??"}, {u"34A", 5, "34 A"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sorgu::SeriesShown({QString::fromUtf16(c.series), c.digits}), c.shown) << c.shown;
}

// Every block that --buro shows is the block the lookup answers: its first
// and last numbers are that office's, and the numbers just outside are not.
TEST(SeriesShown, EveryBlockShownIsTheOneTheLookupAnswers) {
  const AllocationTable& table = test::SharedTable();
  const OfficeDirectory directory(table);
  const QRegularExpression block(QStringLiteral(R"(^34 (FB|GS) (\d{4})-(\d{4}) \(4 rakam\)$)"));
  int blocks = 0;
  for (const Office& office : directory.Offices()) {
    MemoryInput in("");
    StringSink out, err;
    ASSERT_EQ(RunSorgu({"--buro", office.name.toStdString()}, {in, out, err}, test::SharedTables(), QLocale::c()), 0);
    for (const QString& line : QString::fromStdString(out.str()).split(u'\n', Qt::SkipEmptyParts)) {
      const QRegularExpressionMatch match = block.match(line);
      if (!match.hasMatch()) continue;
      ++blocks;
      const int first = match.captured(2).toInt(), last = match.captured(3).toInt();
      EXPECT_EQ(last - first, first == 9001 ? 998 : 999) << line.toStdString();
      const auto officeOf = [&](int number) {
        // Padded to four digits, so 1 is looked up as 0001: the digit count takes part in the
        // lookup.
        const QString plate = QStringLiteral("34 %1 %2").arg(match.captured(1)).arg(number, 4, 10, QChar(u'0'));
        return LookupPlate(plate, table, QLocale::c()).office.value_or(QString());
      };
      EXPECT_EQ(officeOf(first), office.name) << line.toStdString();
      EXPECT_EQ(officeOf(last), office.name) << line.toStdString();
      // Block 0001-1000 has no neighbour below, and 9001-9999 none with four digits above.
      if (first > 1) {
        EXPECT_NE(officeOf(first - 1), office.name) << line.toStdString();
      }
      if (last < 9999) {
        EXPECT_NE(officeOf(last + 1), office.name) << line.toStdString();
      }
    }
  }
  // Also fails when the pattern matches nothing and the checks above never ran.
  EXPECT_EQ(blocks, 20);  // ten blocks each of FB and GS
}

}  // namespace
}  // namespace korvalin

// Checks the allocation data file against the published allocation lists
// (tests/data/allocation_lists.txt: the lists by column and district, the series
// without any office and the rows of the keys that occur twice), and the
// embedded database and the command line's embedded text against the data file.
#include "data/AllocationCsv.h"
#include "data/AllocationReader.h"
#include "data/AllocationText.h"
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "data/TextTable.h"

#include "QtPrinters.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

namespace korvalin {
namespace {

// Ties three copies of the allocation table together as a chain: the data file is matched to the
// published lists, the embedded database to the data file, and the embedded text to the database.
// DataFileRows and ReadPublishedLists read their files afresh on each call, so the tests share
// only this constant prefix and need no order. The lists give bare district names and, outside the
// dup lines, bare series; the parser adds the office prefix and the leading 34 so that its rows
// compare equal to those of the data file.
const QString kOfficePrefix = QStringLiteral(u"İSTANBUL - ");

// A file that does not open or parse is recorded as a failure and the test goes on; after a parse
// error the caller gets an empty vector. ASSERT_* cannot be used here, since it returns void.
std::vector<AllocationRow> DataFileRows() {
  QFile file(QStringLiteral(KORVALIN_ALLOCATIONS_CSV));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  auto rows = ReadAllocationCsv(file.readAll());
  EXPECT_TRUE(rows) << rows.error().message.toStdString();
  return rows ? std::move(rows).value() : std::vector<AllocationRow>{};
}

// The published lists, parsed.
struct PublishedLists {
  std::map<QString, AllocationRow> single;  // keys that occur once
  std::vector<AllocationRow> duplicated;    // rows of keys that occur twice, in listed order
  // Index 0 to 3 stands for the columns the lists number 2 to 5, the same order as
  // AllocationRow::offices.
  std::array<int, 4> statedColumnCounts{};  // "rows with a value" per column, as stated
  int statedNullCount = 0;
  QSet<QString> districts;
};

// The first word of a line decides its kind: column, null, dup, or else a district followed by its
// series. District lines belong to the last column line above them, so a column line has to come
// before the first of them.
PublishedLists ReadPublishedLists() {
  QFile file(QStringLiteral(KORVALIN_ALLOCATION_LISTS));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  PublishedLists lists;
  int column = -1;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    if (words[0] == u"column") {
      // Only the first character counts: a word starting with 4 gives index 2.
      column = words[1].left(1).toInt() - 2;
      lists.statedColumnCounts[column] = words[2].toInt();
    } else if (words[0] == u"null") {
      lists.statedNullCount = words[1].toInt();
      for (const QString& series : words.mid(2)) {
        const QString key = QStringLiteral("34") + series;
        // Checked before the assignment below, which would wipe the offices of a series already
        // listed under a district.
        EXPECT_FALSE(lists.single.contains(key)) << key.toStdString();
        lists.single[key] = AllocationRow{key, {}};
      }
    } else if (words[0] == u"dup") {
      AllocationRow row{words[1], {}};
      // The key in words[1] already has its 34, and four cells follow it, so cell c is word c + 2.
      // "dup 34X null Y null null" fills offices[1] alone.
      for (int c = 0; c < 4; ++c) {
        if (words[c + 2] == u"null") continue;
        row.offices[c] = kOfficePrefix + words[c + 2];
        lists.districts.insert(words[c + 2]);
      }
      lists.duplicated.push_back(row);
    } else {
      const QString& district = words[0];
      lists.districts.insert(district);
      for (const QString& series : words.mid(1)) {
        const QString key = QStringLiteral("34") + series;
        // Finds the row again when the series was listed under an earlier column, so one key
        // gathers its offices across columns. Only a second office in the same column is an error.
        AllocationRow& row = lists.single[key];
        row.seriesKey = key;
        EXPECT_FALSE(row.offices[column]) << "listed twice: " << key.toStdString();
        row.offices[column] = kOfficePrefix + district;
      }
    }
  }
  return lists;
}

TEST(AllocationData, HasEveryRowOfThePublishedListsAndNothingElse) {
  const std::vector<AllocationRow> rows = DataFileRows();
  const PublishedLists lists = ReadPublishedLists();

  QSet<QString> duplicatedKeys;
  for (const AllocationRow& row : lists.duplicated) duplicatedKeys.insert(row.seriesKey);
  EXPECT_EQ(duplicatedKeys.size(), 9);
  EXPECT_EQ(lists.duplicated.size(), 18u);

  std::map<QString, AllocationRow> single;
  std::vector<AllocationRow> duplicated;
  for (const AllocationRow& row : rows) {
    // Keys the lists give twice are set aside; any other key may occur once, and emplace reports a
    // repeat.
    if (duplicatedKeys.contains(row.seriesKey))
      duplicated.push_back(row);
    else
      EXPECT_TRUE(single.emplace(row.seriesKey, row).second) << "unexpected second row " << row.seriesKey.toStdString();
  }
  EXPECT_EQ(single.size(), lists.single.size());
  for (const auto& [key, expected] : lists.single) {
    const auto found = single.find(key);
    // Has to stop the test, because the next line dereferences the iterator.
    ASSERT_NE(found, single.end()) << "missing " << key.toStdString();
    EXPECT_EQ(found->second, expected) << key.toStdString();
  }
  for (const auto& [key, row] : single) EXPECT_TRUE(lists.single.contains(key)) << "extra " << key.toStdString();

  // Rows of a duplicated key keep their listed order.
  for (const QString& key : duplicatedKeys) {
    // Compared key by key, so the order between different keys is left free here.
    std::vector<AllocationRow> inFile, listed;
    for (const AllocationRow& row : duplicated)
      if (row.seriesKey == key) inFile.push_back(row);
    for (const AllocationRow& row : lists.duplicated)
      if (row.seriesKey == key) listed.push_back(row);
    EXPECT_EQ(inFile, listed) << key.toStdString();
  }
}

TEST(AllocationData, CountsMatchThePublishedFigures) {
  const std::vector<AllocationRow> rows = DataFileRows();
  const PublishedLists lists = ReadPublishedLists();
  // 787 distinct keys plus a second row for nine of them make 796.
  EXPECT_EQ(rows.size(), 796u);

  QSet<QString> keys;
  std::map<QString, int> shapes;
  for (const AllocationRow& row : rows) {
    keys.insert(row.seriesKey);
    const QString series = row.seriesKey.mid(2);
    QString shape;
    // FB or GS with a digit is counted apart; FB followed by ? falls under "3 letters, 1 ?". Rows
    // are counted, not keys, so the shapes add up to 796.
    if (series.size() == 3 && (series.startsWith(u"FB") || series.startsWith(u"GS")) && series[2].isDigit())
      shape = QStringLiteral("club block");
    else
      shape = QStringLiteral("%1 letters, %2 ?").arg(series.size()).arg(series.count(u'?'));
    ++shapes[shape];
  }
  EXPECT_EQ(keys.size(), 787);
  const std::map<QString, int> expectedShapes = {
      {QStringLiteral("1 letters, 0 ?"), 23},  {QStringLiteral("2 letters, 0 ?"), 533},
      {QStringLiteral("3 letters, 0 ?"), 110}, {QStringLiteral("3 letters, 2 ?"), 20},
      {QStringLiteral("3 letters, 1 ?"), 90},  {QStringLiteral("club block"), 20}};
  EXPECT_EQ(shapes, expectedShapes);

  // The stated per-column counts are of the rows of keys that occur once.
  std::array<int, 4> columnCounts{};
  int nullRows = 0;
  for (const auto& [key, row] : lists.single) {
    bool any = false;
    for (int c = 0; c < 4; ++c)
      if (row.offices[c]) ++columnCounts[c], any = true;
    if (!any) ++nullRows;
  }
  // Fixed numbers as well as the stated ones, so a lists file changed consistently in both places
  // still fails.
  EXPECT_EQ(columnCounts, (std::array<int, 4>{134, 437, 290, 1}));
  EXPECT_EQ(columnCounts, lists.statedColumnCounts);
  EXPECT_EQ(nullRows, 169);
  EXPECT_EQ(nullRows, lists.statedNullCount);
}

TEST(AllocationData, OfficesNameTheFortyDistricts) {
  const QStringList forty = QStringLiteral(
      u"ARNAVUTKÖY ATAŞEHİR AVCILAR BAĞCILAR BAHÇELİEVLER BAKIRKÖY BAŞAKŞEHİR BAYRAMPAŞA BEŞİKTAŞ BEYKOZ "
      u"BEYLİKDÜZÜ BEYOĞLU BÜYÜKÇEKMECE ÇATALCA ÇEKMEKÖY ESENLER ESENYURT EYÜP FATİH GAYRETTEPE GAZİOSMANPAŞA "
      u"GÜNGÖREN KADIKÖY KAĞITHANE KARTAL KÜÇÜKÇEKMECE MALTEPE PENDİK SANCAKTEPE SARIYER SİLİVRİ SULTANBEYLİ "
      u"SULTANGAZİ ŞİLE ŞİŞLİ TUZLA ÜMRANİYE ÜSKÜDAR YALOVA ZEYTİNBURNU")
                                .split(u' ');
  ASSERT_EQ(forty.size(), 40);
  QSet<QString> seen;
  for (const AllocationRow& row : DataFileRows()) {
    EXPECT_TRUE(row.seriesKey.startsWith(u"34")) << row.seriesKey.toStdString();
    for (const auto& office : row.offices) {
      if (!office) continue;
      // Stops at a wrong prefix, since cutting off its length would then leave a meaningless
      // district name.
      ASSERT_TRUE(office->startsWith(kOfficePrefix)) << office->toStdString();
      seen.insert(office->mid(kOfficePrefix.size()));
    }
  }
  // Set equality works both ways: no other district occurs, and each of the forty has at least one
  // row.
  EXPECT_EQ(seen, QSet<QString>(forty.begin(), forty.end()));
  EXPECT_EQ(ReadPublishedLists().districts, seen);
}

TEST(AllocationData, EmbeddedDatabaseHoldsTheDataFileInKeyOrder) {
  std::vector<AllocationRow> expected = DataFileRows();
  std::stable_sort(expected.begin(), expected.end(),
                   [](const AllocationRow& a, const AllocationRow& b) { return a.seriesKey < b.seriesKey; });
  const auto embedded = ReadAllocationRowsFromImage(LoadDatabaseResource());
  ASSERT_TRUE(embedded) << embedded.error().message.toStdString();
  EXPECT_EQ(embedded.value(), expected);
}

// The command line answers from the embedded text, the window from the
// database: both must give the same table, row for row.
TEST(AllocationData, EmbeddedTextGivesTheDatabasesTable) {
  TextTable text(LoadAllocationText());
  EmbeddedTable database(LoadDatabaseResource());
  const auto fromText = text.Table();
  const auto fromDatabase = database.Table();
  ASSERT_TRUE(fromText) << fromText.error().message.toStdString();
  ASSERT_TRUE(fromDatabase) << fromDatabase.error().message.toStdString();
  EXPECT_EQ(fromText.value()->Rows(), fromDatabase.value()->Rows());
  EXPECT_EQ(text.Table().value(), fromText.value());  // opened once
}

TEST(AllocationData, TextTableSaysWhatIsWrongWithItsText) {
  // Braces, because parentheses around QByteArray() would declare a function. Empty text is
  // reported as missing, not as malformed.
  TextTable missing{QByteArray()};
  EXPECT_EQ(missing.Table().error(), (Failure{DataError::MissingImage, QStringLiteral(u"gömülü tablo yok")}));
  TextTable cut{QByteArray("Plaka,2Rakam,3Rakam,4Rakam,5Rakam\n34A,X\n")};
  EXPECT_EQ(cut.Table().error(),
            (Failure{DataError::Malformed, QStringLiteral(u"tablo bozuk: line 2: expected 5 cells, found 2")}));
}

}  // namespace
}  // namespace korvalin

/*
 * Checks the directory that reads the allocation table from the office's side: finding an office
 * by name, suggesting close names, and listing offices with their series. All directory tests use
 * one instance built over the shared table. The central test compares that listing with
 * LookupPlate over a large set of plates, in both directions, so a change to either side that the
 * other does not follow shows up here.
 */
#include "lookup/OfficeDirectory.h"

#include "data/AllocationTable.h"
#include "lookup/LookupPlate.h"

#include "QtPrinters.h"
#include "SharedTable.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Qt::StringLiterals;

namespace korvalin {
namespace {

using test::SharedTable;

// Built at the first call and kept until the program ends, so the tests pay for it once and
// pointers from Find and Rows stay usable throughout. It is built over SharedTable, whose rows it
// points into.
const OfficeDirectory& Directory() {
  static const OfficeDirectory directory(SharedTable());
  return directory;
}

TEST(OfficeDirectory, NamesMatchWithoutCaseMarksOrPrefix) {
  // Case, Turkish marks, blanks around the name and the "İSTANBUL -" prefix do not matter, but the
  // district must be whole: "kadik" finds nothing, and neither does the prefix alone.
  const struct {
    const char16_t* typed;
    const char16_t* district;  // nullptr: no office
  } cases[] = {
      {u"KADIKÖY", u"KADIKÖY"},     {u"kadıköy", u"KADIKÖY"},          {u"KADIKOY", u"KADIKÖY"},
      {u"kadikoy", u"KADIKÖY"},     {u"İSTANBUL - KADIKÖY", u"KADIKÖY"}, {u" istanbul-kadıköy ", u"KADIKÖY"},
      {u"sisli", u"ŞİŞLİ"},         {u"ŞİŞLİ", u"ŞİŞLİ"},              {u"şişli", u"ŞİŞLİ"},
      {u"Büyükçekmece", u"BÜYÜKÇEKMECE"}, {u"eyup", u"EYÜP"},          {u"uskudar", u"ÜSKÜDAR"},
      {u"kadik", nullptr},          {u"", nullptr},                    {u"İSTANBUL", nullptr},
      {u"ANKARA", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
    const Office* office = Directory().Find(QString::fromUtf16(c.typed));
    if (!c.district) {
      EXPECT_EQ(office, nullptr);
      continue;
    }
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->district, QString::fromUtf16(c.district));
    EXPECT_EQ(office->name, u"İSTANBUL - "_s + office->district);
  }
}

TEST(OfficeDirectory, SuggestsTheClosestOffices) {
  // value(0) gives an empty string for an empty list, so having no suggestion fails the comparison
  // instead of reading past the end.
  EXPECT_EQ(Directory().Closest(u"kadıkoi").value(0), u"KADIKÖY"_s);
  EXPECT_EQ(Directory().Closest(u"sariyr").value(0), u"SARIYER"_s);
  EXPECT_EQ(Directory().Closest(u"kağıt", 2).value(0), u"KAĞITHANE"_s);
  EXPECT_EQ(Directory().Closest(u"kağıt", 2).size(), 2);
  // Without a second argument three names come back, even for a text that resembles no office.
  EXPECT_EQ(Directory().Closest(u"zzzzzzzzzzzzzz").size(), 3);
}

TEST(OfficeDirectory, ListsEveryOfficeOnceInTurkishOrder) {
  QStringList districts;
  for (const Office& office : Directory().Offices()) districts.append(office.district);
  EXPECT_EQ(districts.size(), 40);  // the forty district names of the data set
  EXPECT_EQ(districts.first(4), QStringList({u"ARNAVUTKÖY"_s, u"ATAŞEHİR"_s, u"AVCILAR"_s, u"BAĞCILAR"_s}));
  // Ç after C, Ş after S, Ü after U.
  EXPECT_LT(districts.indexOf(u"BÜYÜKÇEKMECE"_s), districts.indexOf(u"ÇATALCA"_s));
  EXPECT_LT(districts.indexOf(u"SULTANGAZİ"_s), districts.indexOf(u"ŞİLE"_s));
  EXPECT_LT(districts.indexOf(u"TUZLA"_s), districts.indexOf(u"ÜMRANİYE"_s));
}

// Reading the table the other way must agree with the lookup: every series
// and digit count listed for an office answers that office, and every plate
// that answers an office does so through a series listed for it.
TEST(OfficeDirectory, AgreesWithTheLookupOverTheWholeTable) {
  std::map<QString, std::set<std::pair<QString, int>>> listed;  // office -> (series, digits)
  // emplace reports false for a pair already present, so an office that lists the same series and
  // digit count twice fails here.
  for (const Office& office : Directory().Offices())
    for (const OfficeSeries& series : office.series)
      EXPECT_TRUE(listed[office.name].emplace(series.series, series.digitCount).second) << series.series.toStdString();

  std::map<QString, std::set<std::pair<QString, int>>> answered;
  // Records which series and digit count led to the office. The key is the one that matched, so
  // 34GMX12 counts for 34GM? with 2 digits. Plates without an office have nothing to compare and
  // are passed over.
  const auto ask = [&](const QString& plate) {
    const PlateAnswer answer = LookupPlate(plate, SharedTable(), QLocale::c());
    if (answer.outcome != PlateOutcome::Found) return;
    const std::pair<QString, int> series(answer.MatchedKey().toString(), answer.query.digitCount);
    EXPECT_TRUE(listed[*answer.office].contains(series)) << plate.toStdString();
    answered[*answer.office].insert(series);
  };
  // 26 + 676 + 17576 = 18278 letter groups, each with a number of 2, 3, 4 and 5 digits, the
  // lengths for which rows can name an office.
  const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
  const QString numbers[] = {u"12"_s, u"123"_s, u"1234"_s, u"12345"_s};
  QStringList groups;
  for (const QChar a : letters) {
    groups.append(QString(a));
    for (const QChar b : letters) {
      groups.append(QString(a) + b);
      for (const QChar c : letters) groups.append(QString(a) + b + c);
    }
  }
  for (const QString& group : groups)
    for (const QString& number : numbers) ask(u"34"_s + group + number);
  // A four-digit club number also selects a block, and 1234 alone reaches just one of them.
  // Running from 0000 to 9999, padded to four digits, reaches them all.
  for (const QString& club : {u"FB"_s, u"GS"_s})
    for (int n = 0; n <= 9999; ++n) ask(u"34"_s + club + QString::number(n).rightJustified(4, u'0'));

  // The check inside ask covers one direction; equality adds the other, that nothing is listed
  // which no plate reached.
  EXPECT_EQ(answered, listed);
}

TEST(OfficeDirectory, RowsAreTheFirstOfEachKey) {
  const std::vector<const AllocationRow*>& rows = Directory().Rows();
  EXPECT_EQ(rows.size(), 787u);  // 796 rows, nine keys twice
  // Compares addresses, not contents: the directory must point at the very row the lookup reads.
  // The second row of a repeated key is never read, so it must not appear.
  for (const AllocationRow* row : rows) EXPECT_EQ(SharedTable().FindFirst(row->seriesKey), row);
}

TEST(DistrictOfOffice, SplitsAsTheWindowDoes) {
  // The name is cut at the first hyphen and the blanks around it go, so "A-B-C" keeps "B-C".
  // Without a hyphen the whole text is the district.
  EXPECT_EQ(DistrictOfOffice(u"İSTANBUL - KADIKÖY"), u"KADIKÖY"_s);
  EXPECT_EQ(DistrictOfOffice(u"A-B-C"), u"B-C"_s);
  EXPECT_EQ(DistrictOfOffice(u"Verilmedi"), u"Verilmedi"_s);
}

}  // namespace
}  // namespace korvalin

#include "lookup/LookupPlate.h"

#include "data/AllocationTable.h"
#include "data/DatabaseFile.h"
#include "data/DatabaseResource.h"

#include "QtPrinters.h"
#include "TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

AllocationTable& SharedTable() {
  static AllocationTable table(LoadDatabaseResource());
  return table;
}

struct Shown {
  const char16_t* typed;
  const char16_t* keysTried;  // separated by blanks
  const char16_t* heading;
  const char16_t* district;
};

void PrintTo(const Shown& c, std::ostream* os) {
  *os << QString::fromUtf16(c.typed).toStdString();
}

class WorkedExamples : public testing::TestWithParam<Shown> {};

TEST_P(WorkedExamples, ShowHeadingAndDistrict) {
  const Shown& c = GetParam();
  PlateDisplay display{QString::fromUtf16(c.typed)};
  const LookupOutcome outcome = LookupPlate(display, SharedTable(), kTurkish);
  EXPECT_EQ(outcome.keysTried, QString::fromUtf16(c.keysTried).split(u' ', Qt::SkipEmptyParts));
  EXPECT_EQ(display.heading, QString::fromUtf16(c.heading));
  EXPECT_EQ(display.district, QString::fromUtf16(c.district));
  EXPECT_EQ(display.shadow, display.district);
}

INSTANTIATE_TEST_SUITE_P(
    DataSet, WorkedExamples,
    testing::Values(
        Shown{u"34 GMA 12", u"34GMA", u"İSTANBUL", u"KAĞITHANE"},
        Shown{u"34 GMX 12", u"34GMX 34GM?", u"İSTANBUL", u"FATİH"},
        Shown{u"34 TZG 12", u"34TZG", u"", u"Verilmedi"},
        Shown{u"34 AB 123", u"34AB", u"İSTANBUL", u"AVCILAR"},
        Shown{u"34 AB 1234", u"34AB", u"İSTANBUL", u"ŞİŞLİ"},
        Shown{u"34 A 12345", u"34A", u"İSTANBUL", u"GAYRETTEPE"},
        Shown{u"34 FB 1907", u"34FB1", u"İSTANBUL", u"BAĞCILAR"},
        Shown{u"34 B 123", u"34B", u"", u"Verilmedi"},
        Shown{u"34 A 12", u"34A", u"İSTANBUL", u"GAYRETTEPE"},
        Shown{u"34 A 123", u"34A", u"İSTANBUL", u"GAYRETTEPE"},
        Shown{u"34 A 1234", u"34A", u"İSTANBUL", u"GAYRETTEPE"},
        Shown{u"34 GS 123", u"34GS", u"İSTANBUL", u"BEYOĞLU"},
        Shown{u"34 GS 0999", u"34GS0", u"İSTANBUL", u"BEŞİKTAŞ"},
        Shown{u"34 GS 1000", u"34GS0", u"İSTANBUL", u"BEŞİKTAŞ"},
        Shown{u"34 IZZ 12", u"34IZZ 34IZ? 34I??", u"", u"Verilmedi"},
        Shown{u"34 OA 123", u"34OA", u"", u"Verilmedi"},
        // Found with no office: the wider group 34T?? (GAYRETTEPE) is not tried.
        Shown{u"34 TZG 99", u"34TZG", u"", u"Verilmedi"},
        Shown{u"34 TAB 12", u"34TAB 34TA? 34T??", u"İSTANBUL", u"GAYRETTEPE"},
        // Equal keys: the first of the two 34DN rows is read.
        Shown{u"34 DN 123", u"34DN", u"İSTANBUL", u"FATİH"},
        Shown{u"34 DN 1234", u"34DN", u"İSTANBUL", u"BÜYÜKÇEKMECE"},
        Shown{u"34 YA 12", u"34YA", u"", u"Verilmedi"},
        Shown{u"34 YAB 12", u"34YAB 34YA?", u"İSTANBUL", u"YALOVA"},
        // No series at all: nothing found among three keys.
        Shown{u"34 QQQ 12", u"34QQQ 34QQ? 34Q??", u"", u"Verilmedi"},
        // A key with an apostrophe is never found and ends the search: no
        // wider group answers for it.
        Shown{u"34 A' 12", u"34A'", u"", u"Verilmedi"},
        Shown{u"34 AB' 12", u"34AB'", u"", u"Verilmedi"},
        Shown{u"34 'BC 12", u"34'BC", u"", u"Verilmedi"}));

TEST(LookupPlate, UpperCasesTheBoxAndPutsTheCaretAtTheEnd) {
  PlateDisplay display{QStringLiteral("34abc12")};
  LookupPlate(display, SharedTable(), kEnglish);
  EXPECT_EQ(display.plateText, QStringLiteral("34ABC12"));
  EXPECT_EQ(display.selectionStart, 7);

  // Under a Turkish locale a dotted i becomes İ, which names no series.
  PlateDisplay turkish{QStringLiteral("34 ia 12")};
  LookupPlate(turkish, SharedTable(), kTurkish);
  EXPECT_EQ(turkish.plateText, QStringLiteral(u"34 İA 12"));
  EXPECT_EQ(turkish.district, QStringLiteral("Verilmedi"));

  PlateDisplay english{QStringLiteral("34 ia 12")};
  LookupPlate(english, SharedTable(), kEnglish);
  EXPECT_EQ(english.plateText, QStringLiteral("34 IA 12"));
  EXPECT_EQ(english.district, QStringLiteral("Verilmedi"));  // 34IA is listed without an office
}

TEST(LookupPlate, BlankBoxChangesNothing) {
  for (const char* typed : {"", " ", "   "}) {
    PlateDisplay display{QString::fromLatin1(typed), 0, QStringLiteral("H"), QStringLiteral("D"),
                         QStringLiteral("S")};
    const LookupOutcome outcome = LookupPlate(display, SharedTable(), kTurkish);
    EXPECT_EQ(outcome.status, LookupStatus::Empty);
    EXPECT_EQ(display.heading, QStringLiteral("H"));
    EXPECT_EQ(display.district, QStringLiteral("D"));
    EXPECT_EQ(display.shadow, QStringLiteral("S"));
  }
}

TEST(LookupPlate, PlateWithoutSeriesKeepsThePreviousDistrictWithoutHeading) {
  PlateDisplay display{QStringLiteral("34 GMA 12")};
  LookupPlate(display, SharedTable(), kTurkish);
  ASSERT_EQ(display.heading, QStringLiteral(u"İSTANBUL"));

  for (const char* typed : {"06ABC12", "34 1234", "34ABCD12", "34 AB 1", "34 AB 123456", "34"}) {
    PlateDisplay next = display;
    next.plateText = QString::fromLatin1(typed);
    const LookupOutcome outcome = LookupPlate(next, SharedTable(), kTurkish);
    EXPECT_EQ(outcome.status, LookupStatus::NotASeries) << typed;
    EXPECT_EQ(next.heading, QString()) << typed;
    EXPECT_EQ(next.district, QStringLiteral(u"KAĞITHANE")) << typed;
    EXPECT_EQ(next.shadow, QStringLiteral(u"KAĞITHANE")) << typed;
  }

  PlateDisplay fresh{QStringLiteral("06ABC12")};
  LookupPlate(fresh, SharedTable(), kTurkish);
  EXPECT_EQ(fresh.heading, QString());
  EXPECT_EQ(fresh.district, QString());
  EXPECT_EQ(fresh.shadow, QString());
}

TEST(LookupPlate, ReportsWhatWasFound) {
  PlateDisplay display{QStringLiteral("34 GMX 12")};
  const LookupOutcome found = LookupPlate(display, SharedTable(), kTurkish);
  EXPECT_EQ(found.status, LookupStatus::Found);
  EXPECT_EQ(found.matchedKey, QStringLiteral("34GM?"));
  EXPECT_EQ(found.office, QStringLiteral(u"İSTANBUL - FATİH"));
  EXPECT_EQ(found.query.digitCount, 2);

  display.plateText = QStringLiteral("34 TZG 12");
  const LookupOutcome listedEmpty = LookupPlate(display, SharedTable(), kTurkish);
  EXPECT_EQ(listedEmpty.status, LookupStatus::Unallocated);
  EXPECT_EQ(listedEmpty.matchedKey, QStringLiteral("34TZG"));
  EXPECT_FALSE(listedEmpty.office);
}

TEST(LookupPlate, UnavailableTableWritesNoAnswer) {
  AllocationTable broken{QByteArray("not a database")};
  PlateDisplay display{QStringLiteral("34 GMA 12"), 0, QStringLiteral(u"İSTANBUL"), QStringLiteral("FATİH"),
                       QStringLiteral("FATİH")};
  const LookupOutcome outcome = LookupPlate(display, broken, kTurkish);
  EXPECT_EQ(outcome.status, LookupStatus::TableUnavailable);
  EXPECT_EQ(display.heading, QString());
  EXPECT_EQ(display.district, QStringLiteral("FATİH"));
  EXPECT_EQ(display.shadow, QStringLiteral("FATİH"));
}

class LookupWithFile : public test::TempDirTest {};

TEST_F(LookupWithFile, FirstLookupWritesTheDatabaseFileOnce) {
  DatabaseFile file(Dir());
  AllocationTable table(LoadDatabaseResource(), &file);
  EXPECT_FALSE(QFile::exists(file.Path()));
  PlateDisplay display{QStringLiteral("06 ABC 12")};  // written even for a plate of another province
  LookupPlate(display, table, kTurkish);
  EXPECT_TRUE(QFile::exists(file.Path()));
  EXPECT_TRUE(table.OpenedFromFile());
  QFile::remove(file.Path());
  display.plateText = QStringLiteral("34 GMA 12");
  LookupPlate(display, table, kTurkish);
  EXPECT_FALSE(QFile::exists(file.Path()));
  EXPECT_EQ(display.district, QStringLiteral(u"KAĞITHANE"));
}

}  // namespace
}  // namespace korvalin

#include "lookup/LookupPlate.h"

#include "data/AllocationTable.h"
#include "data/DatabaseFile.h"
#include "lookup/Province.h"

#include "CaseName.h"
#include "QtPrinters.h"
#include "SharedTable.h"
#include "TempDir.h"

#include <QFile>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korvalin {

// Stands outside the unnamed namespace because googletest finds PrintTo by argument-dependent
// lookup in the namespace of the enum, which does not look into an unnamed namespace nested there.
void PrintTo(PlateOutcome outcome, std::ostream* os) {
  *os << "outcome " << static_cast<int>(outcome);
}

namespace {

const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

using test::SharedTable;

// A provider whose table cannot be opened; counts the requests.
class BrokenTables final : public TableProvider {
public:
  // Counts before failing, so a test can tell whether and how often a lookup asked, although no
  // table is ever handed out.
  Result<const AllocationTable*, DataError> Table() override {
    ++requests;
    return Failure{DataError::Damaged, QStringLiteral("kırık")};
  }
  int requests = 0;
};

// One typed text and the answer expected for it. The keys stand in the order tried, from the
// narrowest to the widest, and end where the search stopped: "34GMX 34GM?" means that 34GMX had no
// row and 34GM? had one. An empty heading means that none is shown.
struct Shown {
  const char16_t* typed;
  PlateOutcome outcome;
  const char16_t* keysTried;  // separated by blanks
  const char16_t* heading;
  const char16_t* district;   // nullptr: the window keeps what it showed
};

void PrintTo(const Shown& c, std::ostream* os) {
  *os << QString::fromUtf16(c.typed).toStdString();
}

class Answers : public testing::TestWithParam<Shown> {};

TEST_P(Answers, GiveHeadingAndDistrict) {
  const Shown& c = GetParam();
  const PlateAnswer answer = LookupPlate(QString::fromUtf16(c.typed), SharedTable(), kTurkish);
  EXPECT_EQ(answer.outcome, c.outcome);
  // Comparing lists checks the order and the number of keys, not just the last one. SkipEmptyParts
  // turns an empty string into an empty list instead of a list with one empty key.
  EXPECT_EQ(answer.keysTried.toList(), QString::fromUtf16(c.keysTried).split(u' ', Qt::SkipEmptyParts));
  EXPECT_EQ(answer.heading, QString::fromUtf16(c.heading));
  // No district at all is a different answer from the text "Verilmedi": the first leaves the
  // window as it was, the second is shown.
  if (c.district)
    EXPECT_EQ(answer.district, QString::fromUtf16(c.district));
  else
    EXPECT_FALSE(answer.district) << answer.district->toStdString();
}

using enum PlateOutcome;

// The digit count picks the office within a row: 34 AB 123 gives AVCILAR and 34 AB 1234 gives
// ŞİŞLİ from the same key 34AB. In the club series a four-digit number can also change the key: 34
// GS 123 asks for 34GS, but 34 GS 1000 for 34GS0. The test name comes from the typed text and
// googletest wants unique names, so a text may stand here once.
INSTANTIATE_TEST_SUITE_P(
    DataSet, Answers,
    testing::Values(
        Shown{u"34 GMA 12", Found, u"34GMA", u"İSTANBUL", u"KAĞITHANE"},
        Shown{u"34 GMX 12", Found, u"34GMX 34GM?", u"İSTANBUL", u"FATİH"},
        Shown{u"34 TZG 12", NotAllocated, u"34TZG", u"", u"Verilmedi"},
        Shown{u"34 AB 123", Found, u"34AB", u"İSTANBUL", u"AVCILAR"},
        Shown{u"34 AB 1234", Found, u"34AB", u"İSTANBUL", u"ŞİŞLİ"},
        Shown{u"34 A 12345", Found, u"34A", u"İSTANBUL", u"GAYRETTEPE"},
        Shown{u"34 FB 1907", Found, u"34FB1", u"İSTANBUL", u"BAĞCILAR"},
        Shown{u"34 B 123", NotAllocated, u"34B", u"", u"Verilmedi"},
        Shown{u"34 A 12", Found, u"34A", u"İSTANBUL", u"GAYRETTEPE"},
        Shown{u"34 A 123", Found, u"34A", u"İSTANBUL", u"GAYRETTEPE"},
        Shown{u"34 A 1234", Found, u"34A", u"İSTANBUL", u"GAYRETTEPE"},
        Shown{u"34 GS 123", Found, u"34GS", u"İSTANBUL", u"BEYOĞLU"},
        Shown{u"34 GS 0999", Found, u"34GS0", u"İSTANBUL", u"BEŞİKTAŞ"},
        Shown{u"34 GS 1000", Found, u"34GS0", u"İSTANBUL", u"BEŞİKTAŞ"},
        Shown{u"34 IZZ 12", NotAllocated, u"34IZZ 34IZ? 34I??", u"", u"Verilmedi"},
        Shown{u"34 OA 123", NotAllocated, u"34OA", u"", u"Verilmedi"},
        // Found with no office: the wider group 34T?? (GAYRETTEPE) is not tried.
        Shown{u"34 TZG 99", NotAllocated, u"34TZG", u"", u"Verilmedi"},
        Shown{u"34 TAB 12", Found, u"34TAB 34TA? 34T??", u"İSTANBUL", u"GAYRETTEPE"},
        // Equal keys: the first of the two 34DN rows is read.
        Shown{u"34 DN 123", Found, u"34DN", u"İSTANBUL", u"FATİH"},
        Shown{u"34 DN 1234", Found, u"34DN", u"İSTANBUL", u"BÜYÜKÇEKMECE"},
        Shown{u"34 YA 12", NotAllocated, u"34YA", u"", u"Verilmedi"},
        Shown{u"34 YAB 12", Found, u"34YAB 34YA?", u"İSTANBUL", u"YALOVA"},
        // No series at all: nothing found, whatever the number's length.
        Shown{u"34 QQQ 12", NotAllocated, u"34QQQ 34QQ? 34Q??", u"", u"Verilmedi"},
        Shown{u"34 QQ 1", NotAllocated, u"34QQ", u"", u"Verilmedi"},
        // A found series keeps no office for 0, 1 or 6 digits.
        Shown{u"34 AB 1", NoOfficeForDigitCount, u"34AB", u"", nullptr},
        Shown{u"34 A", NoOfficeForDigitCount, u"34A", u"", nullptr},
        Shown{u"34ABC", NoOfficeForDigitCount, u"34ABC 34AB? 34A??", u"", nullptr},
        Shown{u"34 AB 123456", NoOfficeForDigitCount, u"34AB", u"", nullptr},
        // Another province: the window shows nothing new.
        Shown{u"06ABC12", OtherProvince, u"", u"", nullptr},
        Shown{u"81 a 1234", OtherProvince, u"", u"", nullptr},
        // No letter group of one to three letters, or no province.
        Shown{u"34 1234", NotAPlate, u"", u"", nullptr},
        Shown{u"34ABCD12", NotAPlate, u"", u"", nullptr},
        Shown{u"34", NotAPlate, u"", u"", nullptr},
        Shown{u"06", NotAPlate, u"", u"", nullptr},
        Shown{u"00 ABC 12", NotAPlate, u"", u"", nullptr},
        Shown{u"82 ABC 12", NotAPlate, u"", u"", nullptr},
        // A key with an apostrophe is never found and ends the search: no
        // wider group answers for it.
        Shown{u"34 A' 12", NotAllocated, u"34A'", u"", u"Verilmedi"},
        Shown{u"34 AB' 12", NotAllocated, u"34AB'", u"", u"Verilmedi"},
        Shown{u"34 'BC 12", NotAllocated, u"34'BC", u"", u"Verilmedi"},
        // A character outside the basic plane is one letter, never cut:
        // two letters make one key, never the group 34A??.
        Shown{u"34 a😀 12", NotAllocated, u"34A😀", u"", u"Verilmedi"},
        Shown{u"34 😀😀😀 12", NotAllocated, u"34😀😀😀 34😀😀? 34😀??", u"", u"Verilmedi"},
        Shown{u"34 A😀BC 12", NotAPlate, u"", u"", nullptr}),
    [](const testing::TestParamInfo<Shown>& info) { return test::CaseName(QString::fromUtf16(info.param.typed)); });

// Every answer whose text begins with a province code names the province,
// whatever else it is.
TEST(LookupPlate, NamesTheProvinceOfEveryCode) {
  // Code 0 goes with an empty province name and means that the text begins with no valid code.
  // Blanks are dropped first, so "3 3 ab 12" is province 33, while "6 AB 123" has one digit before
  // its letters and no code. The province does not depend on the outcome: 06ABCD12 is not a plate
  // and still names ANKARA.
  const struct {
    const char* typed;
    int code;
    const char16_t* province;
    PlateOutcome outcome;
  } cases[] = {
      {"34 GMA 12", 34, u"İSTANBUL", Found},
      {"34 TZG 12", 34, u"İSTANBUL", NotAllocated},
      {"34 1234", 34, u"İSTANBUL", NotAPlate},
      {"06 ABC 123", 6, u"ANKARA", OtherProvince},
      {"01 A 1234", 1, u"ADANA", OtherProvince},
      {"3 3 ab 12", 33, u"MERSİN", OtherProvince},
      {"46 AB 123", 46, u"KAHRAMANMARAŞ", OtherProvince},
      {"63 AB 123", 63, u"ŞANLIURFA", OtherProvince},
      {"81 AB 123", 81, u"DÜZCE", OtherProvince},
      {"06ABCD12", 6, u"ANKARA", NotAPlate},
      {"00 AB 123", 0, u"", NotAPlate},
      {"82 AB 123", 0, u"", NotAPlate},
      {"99 AB 123", 0, u"", NotAPlate},
      {"6 AB 123", 0, u"", NotAPlate},
      {"AB 123", 0, u"", NotAPlate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const PlateAnswer answer = LookupPlate(QString::fromUtf8(c.typed), SharedTable(), kTurkish);
    EXPECT_EQ(answer.outcome, c.outcome);
    EXPECT_EQ(answer.provinceCode, c.code);
    EXPECT_EQ(answer.province, QString::fromUtf16(c.province));
  }
}

TEST(Province, EightyOneNamesInCodeOrder) {
  // Codes just outside 1 to kProvinceCount give an empty name.
  EXPECT_EQ(ProvinceName(0), QString());
  EXPECT_EQ(ProvinceName(82), QString());
  QStringList names;
  for (int code = 1; code <= kProvinceCount; ++code) names.append(ProvinceName(code));
  // removeDuplicates returns how many entries it removed, so 0 means that all names differ. Since
  // nothing is then removed, the name of a code stays at index code - 1 for the checks below.
  EXPECT_EQ(names.removeDuplicates(), 0);
  // The codes of 1962 follow the alphabet up to 67 (by the names of then:
  // İçel for 33, Maraş for 46, Urfa for 63), the rest the order of founding.
  EXPECT_EQ(names.first(5), QStringList({u"ADANA"_s, u"ADIYAMAN"_s, u"AFYONKARAHİSAR"_s, u"AĞRI"_s, u"AMASYA"_s}));
  QStringList of1962 = names.first(67);
  // Index 32 is code 33. The later names would break the alphabetical order: İÇEL fits before
  // İSTANBUL at code 34, MERSİN would not. The same holds for codes 46 and 63.
  of1962[32] = u"İÇEL"_s;
  of1962[45] = u"MARAŞ"_s;
  of1962[62] = u"URFA"_s;
  // A letter's position in this string is its rank. Comparing code points instead would put Ç, Ğ,
  // İ, Ö, Ş and Ü behind Z.
  const QString alphabet = u"ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ"_s;
  const auto turkishLess = [&](const QString& a, const QString& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](QChar x, QChar y) { return alphabet.indexOf(x) < alphabet.indexOf(y); });
  };
  EXPECT_TRUE(std::is_sorted(of1962.begin(), of1962.end(), turkishLess)) << of1962.join(u' ').toStdString();
  EXPECT_EQ(ProvinceName(34), u"İSTANBUL"_s);
  EXPECT_EQ(ProvinceName(35), u"İZMİR"_s);
  EXPECT_EQ(ProvinceName(67), u"ZONGULDAK"_s);
  // From index 67 on these are codes 68 to 81, fourteen names in an order that no alphabet gives,
  // so they are spelled out.
  EXPECT_EQ(names.sliced(67), QStringList({u"AKSARAY"_s, u"BAYBURT"_s, u"KARAMAN"_s, u"KIRIKKALE"_s, u"BATMAN"_s,
                                           u"ŞIRNAK"_s, u"BARTIN"_s, u"ARDAHAN"_s, u"IĞDIR"_s, u"YALOVA"_s,
                                           u"KARABÜK"_s, u"KİLİS"_s, u"OSMANİYE"_s, u"DÜZCE"_s}));
}

TEST(LookupPlate, UpperCasesTheText) {
  EXPECT_EQ(LookupPlate(QStringLiteral("34abc12"), SharedTable(), kEnglish).plateText, QStringLiteral("34ABC12"));

  // A dotted i is the plate's I under every locale, Turkish included.
  for (const QLocale& locale : {kTurkish, kEnglish}) {
    const PlateAnswer answer = LookupPlate(QStringLiteral("34 ia 12"), SharedTable(), locale);
    EXPECT_EQ(answer.plateText, QStringLiteral("34 IA 12"));
    EXPECT_EQ(answer.MatchedKey(), QStringLiteral("34IA"));  // listed without an office
    EXPECT_EQ(answer.district, QStringLiteral("Verilmedi"));
  }
}

TEST(LookupPlate, BlankTextAsksForNothing) {
  // With a table that fails on request, a count of 0 at the end shows that blank text is answered
  // before the table is asked for. An empty text and one of blanks alone count the same.
  BrokenTables tables;
  for (const char* typed : {"", " ", "   "}) {
    const PlateAnswer answer = LookupPlate(QString::fromLatin1(typed), tables, kTurkish);
    EXPECT_EQ(answer.outcome, PlateOutcome::Empty);
    EXPECT_EQ(answer.heading, QString());
    EXPECT_FALSE(answer.district);
  }
  EXPECT_EQ(tables.requests, 0);
}

TEST(LookupPlate, BrokenCharacterIsInvalidTextNeverADistrict) {
  // Each text holds a surrogate without its partner: a high one before a blank, a low one at the
  // end, a high one alone, and a pair in reverse order. They are put together from QChar values
  // because a literal could not spell them as characters. The empty keysTried below shows that
  // such text is turned away before any key is tried.
  for (const QString& typed : {QStringLiteral("34 A") + QChar(0xD800) + QStringLiteral(" 12"),
                               QStringLiteral("34 AB") + QChar(0xDC00), QString(QChar(0xDBFF)),
                               // A pair in the wrong order, beside a letter that is not ASCII.
                               QStringLiteral(u"34 ş") + QChar(0xDEDF) + QChar(0xD8FF) + QStringLiteral(" 12")}) {
    const PlateAnswer answer = LookupPlate(typed, SharedTable(), kTurkish);
    EXPECT_EQ(answer.outcome, PlateOutcome::InvalidText);
    EXPECT_TRUE(answer.keysTried.isEmpty());
    EXPECT_EQ(answer.heading, QString());
    EXPECT_FALSE(answer.district);
  }
}

TEST(LookupPlate, ReportsWhatWasFound) {
  const PlateAnswer found = LookupPlate(QStringLiteral("34 GMX 12"), SharedTable(), kTurkish);
  // The matched key is the row's key, here the wider 34GM?, not the letters typed. The office is
  // the full name; the district of the same plate is the part after the hyphen, FATİH.
  EXPECT_EQ(found.MatchedKey(), QStringLiteral("34GM?"));
  EXPECT_EQ(found.office, QStringLiteral(u"İSTANBUL - FATİH"));
  EXPECT_EQ(found.query.digitCount, 2);

  const PlateAnswer listedEmpty = LookupPlate(QStringLiteral("34 TZG 12"), SharedTable(), kTurkish);
  // A matched key without an office means that the series has a row but no office for this digit
  // count. Without any row the key would be empty too.
  EXPECT_EQ(listedEmpty.MatchedKey(), QStringLiteral("34TZG"));
  EXPECT_FALSE(listedEmpty.office);
}

TEST(LookupPlate, UnavailableTableGivesNoDistrictAndSaysWhy) {
  BrokenTables tables;
  const PlateAnswer answer = LookupPlate(QStringLiteral("34 GMA 12"), tables, kTurkish);
  EXPECT_EQ(answer.outcome, PlateOutcome::TableUnavailable);
  EXPECT_EQ(answer.heading, QString());
  EXPECT_FALSE(answer.district);
  // ASSERT, because the next line reads through the optional.
  ASSERT_TRUE(answer.tableError);
  EXPECT_EQ(answer.tableError->message, QStringLiteral(u"kırık"));

  // A plate that needs no table still asks for it (the first lookup opens it).
  const PlateAnswer other = LookupPlate(QStringLiteral("06 ABC 12"), tables, kTurkish);
  EXPECT_EQ(other.outcome, PlateOutcome::OtherProvince);
  // The error travels beside the outcome instead of replacing it: a plate of another province is
  // answered in full, and the caller still learns that the table failed.
  EXPECT_TRUE(other.tableError);
  // One request for each of the two lookups: LookupPlate does not remember the earlier failure but
  // asks the provider again.
  EXPECT_EQ(tables.requests, 2);
}

class LookupWithFile : public test::TempDirTest {};

TEST_F(LookupWithFile, FirstLookupWritesTheDatabaseFileOnce) {
  // The table gets a pointer to file and writes through it later, at the first lookup. Declared
  // first, file is destroyed last and outlives that pointer.
  DatabaseFile file(Dir());
  EmbeddedTable tables(LoadDatabaseResource(), &file);
  // Building the table touches no file; only the lookup below does.
  EXPECT_FALSE(QFile::exists(file.Path()));
  // Written even for a plate of another province.
  LookupPlate(QStringLiteral("06 ABC 12"), tables, kTurkish);
  EXPECT_TRUE(QFile::exists(file.Path()));
  EXPECT_TRUE(tables.OpenedFromFile());
  // With the file gone, a second lookup shows two things: the file is not written again, and the
  // table already opened still answers without it.
  QFile::remove(file.Path());
  const PlateAnswer answer = LookupPlate(QStringLiteral("34 GMA 12"), tables, kTurkish);
  EXPECT_FALSE(QFile::exists(file.Path()));
  EXPECT_EQ(answer.district, QStringLiteral(u"KAĞITHANE"));
}

}  // namespace
}  // namespace korvalin

#include "lookup/LineLookup.h"

#include "data/AllocationTable.h"
#include "lookup/LookupPlate.h"

#include "QtPrinters.h"
#include "RandomPlates.h"
#include "SharedTable.h"

#include <QRandomGenerator>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvalin {
namespace {

using test::SharedTable;

const QLocale kTurkishLocale(QLocale::Turkish, QLocale::Turkey);
const QLocale kEnglishLocale(QLocale::English, QLocale::UnitedStates);

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// The line as the window's text: decoded as the lookup decodes it, a
// byte-order mark at its start kept as the character it is.
QString WindowText(std::string_view line) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder(QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
}

// The line's answer is the window's answer to the same text: the same
// reading, the same search and the same texts.
void ExpectWindowsAnswer(const LineAnswer& line, const PlateAnswer& window) {
  EXPECT_EQ(line.outcome(), window.outcome);
  EXPECT_EQ(line.compact, Utf8(window.query.compact));
  ASSERT_EQ(line.keys.tried, window.keysTried.size());
  for (int i = 0; i < line.keys.tried; ++i) EXPECT_EQ(line.keys.Key(i), Utf8(window.keysTried[i].toString())) << i;
  EXPECT_EQ(line.keys.matched, window.keyMatched);
  EXPECT_EQ(line.digits, window.query.digitCount);
  const Finding& finding = *line.finding;
  EXPECT_EQ(finding.office, window.office ? std::optional(Utf8(*window.office)) : std::nullopt);
  EXPECT_EQ(finding.heading, Utf8(window.heading));
  EXPECT_EQ(finding.district, window.district ? std::optional(Utf8(*window.district)) : std::nullopt);
  EXPECT_EQ(finding.provinceCode, window.provinceCode);
  EXPECT_EQ(finding.province, Utf8(window.province));
}

// Every line twice, the second time from what the lookup remembers.
void ExpectWindowsAnswers(const std::vector<std::string>& lines) {
  for (const QLocale& locale : {kTurkishLocale, kEnglishLocale}) {
    SCOPED_TRACE(locale.name().toStdString());
    LineLookup lookup(SharedTable(), locale);
    for (int round = 0; round < 2; ++round) {
      for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        ExpectWindowsAnswer(lookup.Answer(line), LookupPlate(WindowText(line), SharedTable(), locale));
      }
    }
  }
}

// Lines that take every path: ASCII bytes and decoded text, with and without
// search keys, remembered and not.
TEST(LineLookup, AnswersAsTheWindowOnRandomAndOddLines) {
  QRandomGenerator random(34);
  std::vector<std::string> lines = test::RandomPlateLines(random, 20000);
  for (const char* odd : {"", " ", "34", "3", "34 gma 12", "34 ğma 12", "34 A😀 12", "34 😀😀😀 12",
                          "34 A1B 12", "34 1A1 1", "34 fb 1907", "34 GS 0000", "34 Gs 10000", "34 \xC2\xA0 GMA 12",
                          "06 çay 12", "\xEF\xBB\xBF" "34 GMA 12", "34 ABCD 12", "34-GMA-12", "34\tGMA 12",
                          "34 AB 1234567890", "34 AB 123456789012345678901"})
    lines.push_back(odd);
  ExpectWindowsAnswers(lines);
}

TEST(LineLookup, AnswersAsTheWindowForEveryGroupAndClubNumber) {
  ExpectWindowsAnswers(test::EveryLetterGroupPlate());
}

// More searches than it remembers at once: past its limit it starts again,
// and the answers stay right.
TEST(LineLookup, AnswersStayRightPastWhatItRemembers) {
  std::vector<std::string> lines;
  for (char a = '!'; a <= '~'; ++a)
    for (char b = '!'; b <= '~'; b += 2)
      for (const char c : {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 'R', 'S'})
        if (a != '"' && b != '"') lines.push_back(std::string("34") + c + a + b + "12");
  ASSERT_GT(lines.size(), size_t{1} << 16);  // over half of the most slots it keeps
  LineLookup lookup(SharedTable(), kEnglishLocale);
  for (const std::string& line : lines) lookup.Answer(line);
  for (size_t i = 0; i < lines.size(); i += 97) {
    SCOPED_TRACE(lines[i]);
    ExpectWindowsAnswer(lookup.Answer(lines[i]), LookupPlate(WindowText(lines[i]), SharedTable(), kEnglishLocale));
  }
}

// A plate's letters are the Latin capitals, and its only I the dotless one:
// i, ı and İ typed for it find the series under every locale, at the window
// as in a line. Turkish letters that no plate carries (Ç, Ğ, Ö, Ş, Ü) are
// read as themselves and find no series: such a text is answered "not in
// the table" (not-allocated), as any letter group the table lacks.
TEST(LineLookup, PlateLettersAreThePlatesOwnUnderEveryLocale) {
  const struct {
    const char* typed;
    const char* compact;
    const char* matched;  // "" for none
    PlateOutcome outcome;
    const char* district;
  } cases[] = {
      {"34 gia 12", "34GIA12", "34GI?", PlateOutcome::Found, "ÜMRANİYE"},
      {"34 gıa 12", "34GIA12", "34GI?", PlateOutcome::Found, "ÜMRANİYE"},
      {"34 GİA 12", "34GIA12", "34GI?", PlateOutcome::Found, "ÜMRANİYE"},
      {"34 GI\u0307A 12", "34GIA12", "34GI?", PlateOutcome::Found, "ÜMRANİYE"},  // İ decomposed
      {"34 Gi\u0307A 12", "34GIA12", "34GI?", PlateOutcome::Found, "ÜMRANİYE"},
      {"34 tig 12", "34TIG12", "34TIG", PlateOutcome::NotAllocated, "Verilmedi"},  // listed without an office
      {"34 ia 12", "34IA12", "34IA", PlateOutcome::NotAllocated, "Verilmedi"},
      {"34 lİ 123", "34LI123", "34LI", PlateOutcome::Found, "KÜÇÜKÇEKMECE"},
      {"34 uıg 12", "34UIG12", "34UIG", PlateOutcome::Found, "BEŞİKTAŞ"},
      {"34 çA 12", "34ÇA12", "", PlateOutcome::NotAllocated, "Verilmedi"},
      {"34 ğma 12", "34ĞMA12", "", PlateOutcome::NotAllocated, "Verilmedi"},
      {"34 öa 12", "34ÖA12", "", PlateOutcome::NotAllocated, "Verilmedi"},
      {"34 şa 12", "34ŞA12", "", PlateOutcome::NotAllocated, "Verilmedi"},
      {"34 üma 12", "34ÜMA12", "", PlateOutcome::NotAllocated, "Verilmedi"},
  };
  for (const QLocale& locale : {kTurkishLocale, QLocale(QLocale::Azerbaijani), kEnglishLocale, QLocale::c()}) {
    LineLookup lookup(SharedTable(), locale);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + " " + locale.name().toStdString());
      const LineAnswer answer = lookup.Answer(c.typed);
      EXPECT_EQ(answer.compact, c.compact);
      EXPECT_EQ(answer.keys.matched ? answer.keys.Key(answer.keys.tried - 1) : "", c.matched);
      EXPECT_EQ(answer.outcome(), c.outcome);
      EXPECT_EQ(answer.finding->district, c.district);
      // The window reads it the same, and shows the text in the plate's capitals.
      const PlateAnswer window = LookupPlate(QString::fromUtf8(c.typed), SharedTable(), locale);
      ExpectWindowsAnswer(answer, window);
      EXPECT_FALSE(window.plateText.contains(u'\u0130'));
    }
  }
}

TEST(LineLookup, TextThatIsNotUtf8IsInvalidText) {
  const struct {
    const char* line;
    const char* province;
  } cases[] = {{"34 A\xff 12", "İSTANBUL"}, {" 0 6\xc3", "ANKARA"}, {"\xff" "34 GMA 12", ""}, {"\xED\xA0\x80", ""}};
  LineLookup lookup(SharedTable(), kTurkishLocale);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const LineAnswer answer = lookup.Answer(c.line);
    EXPECT_EQ(answer.outcome(), PlateOutcome::InvalidText);
    EXPECT_EQ(answer.input, c.line);
    EXPECT_EQ(answer.compact, "");
    EXPECT_EQ(answer.keys.tried, 0);
    EXPECT_FALSE(answer.finding->district);
    EXPECT_EQ(answer.finding->province, c.province);
  }
}

// A line held in part is answered by its text without blanks when that was
// held whole, and is no plate when it was not; the input shown never ends
// in part of a character.
TEST(LineLookup, LineHeldInPart) {
  LineLookup lookup(SharedTable(), kTurkishLocale);
  const LineAnswer whole = lookup.AnswerHeld("34 GMA    ", "34GMA12", true);
  EXPECT_EQ(whole.input, "34 GMA    ");
  EXPECT_TRUE(whole.inputTruncated);
  EXPECT_EQ(whole.finding->district, "KAĞITHANE");
  const LineAnswer cut = lookup.AnswerHeld("06 ABC \xC5", "06ABCDEFGH", false);
  EXPECT_EQ(cut.input, "06 ABC ");
  EXPECT_EQ(cut.outcome(), PlateOutcome::NotAPlate);
  EXPECT_EQ(cut.finding->province, "ANKARA");
  EXPECT_EQ(lookup.AnswerHeld("34 \xC5\x9E", "", false).input, "34 \xC5\x9E");  // a whole character stays
}

}  // namespace
}  // namespace korvalin

/*
 * Checks the JSON written for plate answers, offices, series and table rows, and the words that
 * describe an outcome. The JSON is parsed back with Qt's parser before fields are compared, so the
 * tests see values rather than spelling, and an escaping mistake shows as a parse error or a
 * changed text. Answers come from a lookup over the shared table, while offices are mostly built
 * by hand so that their expected fields are plain. The tests of the wording compare phrase and
 * sentence with each other and with fixed texts in both languages.
 */
#include "lookup/AnswerJson.h"

#include "data/AllocationTable.h"
#include "lookup/LineLookup.h"
#include "lookup/OutcomeWords.h"

#include "QtPrinters.h"
#include "SharedTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korvalin {
namespace {

using test::SharedTable;

// A parse error is recorded with the offending text but does not stop the test: the object
// returned is then empty. Reading a field that a const object lacks gives an undefined value,
// which isNull() does not accept, so the isNull() checks below also demand that the field is
// present.
QJsonObject Parsed(const std::string& json) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
  return doc.object();
}

// Each call makes a new lookup, so nothing remembered from an earlier line can shape the answer.
// The C locale keeps the result independent of the machine's settings.
std::string Json(std::string_view line) {
  LineLookup lookup(SharedTable(), QLocale::c());
  return JsonAnswer(lookup.Answer(line));
}

TEST(AnswerJson, CarriesTheAnswerTheProvinceAndTheTableDate) {
  const QJsonObject found = Parsed(Json("34 gmx 12"));
  // QJsonObject gives its keys sorted, hence the alphabetical list. It is the whole set, so a
  // field added to the answer must be added here too.
  EXPECT_EQ(found.keys(), QStringList({u"compact"_s, u"digits"_s, u"district"_s, u"heading"_s, u"input"_s,
                                       u"keys"_s, u"matched"_s, u"office"_s, u"province"_s, u"status"_s,
                                       u"table_date"_s}));
  EXPECT_EQ(found[u"status"].toString(), u"found"_s);
  EXPECT_EQ(found[u"province"].toString(), u"İSTANBUL"_s);
  EXPECT_EQ(found[u"table_date"].toString(), u"2012-04-04"_s);
  EXPECT_EQ(found[u"office"].toString(), u"İSTANBUL - FATİH"_s);

  // Outside Istanbul the province is still named, but the office is null.
  const QJsonObject ankara = Parsed(Json("06 ABC 123"));
  EXPECT_EQ(ankara[u"status"].toString(), u"other-province"_s);
  EXPECT_EQ(ankara[u"province"].toString(), u"ANKARA"_s);
  EXPECT_TRUE(ankara[u"office"].isNull());
  EXPECT_EQ(ankara[u"district"].toString(), QString());

  const QJsonObject none = Parsed(Json("99 ABC 123"));
  EXPECT_EQ(none[u"status"].toString(), u"not-a-plate"_s);
  EXPECT_TRUE(none[u"province"].isNull());
}

// The literal is split after \xBF because a hex escape takes as many hex digits as follow, and
// would swallow the 3 and 4 of the plate.
TEST(AnswerJson, InputIsTheLineAsItCameInValidUtf8) {
  // A byte-order mark inside the line stays; broken bytes become U+FFFD;
  // control characters are escaped.
  const std::string json = Json("\xEF\xBB\xBF" "34 A\xff\xc3 \"1\\2\"\t\x01");
  const QJsonObject parsed = Parsed(json);
  // \xff can begin no character, and \xc3 opens a two-byte one that the next blank cuts short, so
  // each becomes one U+FFFD.
  EXPECT_EQ(parsed[u"input"].toString(), u"\uFEFF34 A\uFFFD\uFFFD \"1\\2\"\t\u0001"_s);
  EXPECT_EQ(parsed[u"status"].toString(), u"invalid-text"_s);
  // Decoding turns a broken byte into U+FFFD, which encodes to three other bytes, so the text
  // comes back unchanged only if the JSON is valid UTF-8 throughout.
  EXPECT_TRUE(QString::fromUtf8(json.data(), static_cast<qsizetype>(json.size())).toUtf8() == QByteArray::fromStdString(json));
  EXPECT_FALSE(parsed.contains(u"input_truncated"));
  // The field is written only for a line held in part, which is what AnswerHeld answers.
  LineLookup lookup(SharedTable(), QLocale::c());
  EXPECT_TRUE(Parsed(JsonAnswer(lookup.AnswerHeld("34", "34", true)))[u"input_truncated"].toBool());
  // Surrogates and overlong forms are not UTF-8.
  EXPECT_EQ(Parsed(Json("\xED\xA0\x80|\xC0\xAF"))[u"input"].toString(), u"\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD"_s);
}

// The compact text and the keys are escaped as the input is, on the path of
// ASCII bytes and on the decoded one.
TEST(AnswerJson, CompactTextAndKeysAreEscaped) {
  for (const char* line : {"34 a\"\\ 12", "34 ş\"\\ 12", "34 a\x01\" 12", "34 a\x7f 12"}) {
    SCOPED_TRACE(line);
    const QJsonObject parsed = Parsed(Json(line));
    QString compact = QString::fromUtf8(line).toUpper();
    compact.remove(u' ');
    EXPECT_EQ(parsed[u"compact"].toString(), compact);
    // Must stop the test here, since the next line reads the first element.
    ASSERT_FALSE(parsed[u"keys"].toArray().isEmpty());
    EXPECT_EQ(parsed[u"keys"].toArray()[0].toString(), compact.chopped(2));
  }
}

TEST(AnswerJson, SeriesAndRows) {
  const Office office{u"İSTANBUL - KADIKÖY"_s, u"KADIKÖY"_s, {}};
  const QJsonObject series = Parsed(JsonOfficeSeries(office, {u"34C??"_s, 2}));
  EXPECT_EQ(series[u"office"].toString(), u"İSTANBUL - KADIKÖY"_s);
  EXPECT_EQ(series[u"district"].toString(), u"KADIKÖY"_s);
  EXPECT_EQ(series[u"series"].toString(), u"34C??"_s);
  EXPECT_EQ(series[u"digits"].toInt(), 2);
  EXPECT_EQ(series[u"table_date"].toString(), u"2012-04-04"_s);

  // A row holds its offices in an object with keys such as "2" and "3"; where there is no office
  // the key stays, with null.
  const QJsonObject row = Parsed(JsonTableRow(*SharedTable().FindFirst(u"34DN"_s)));
  EXPECT_EQ(row[u"series"].toString(), u"34DN"_s);
  const QJsonObject offices = row[u"offices"].toObject();
  EXPECT_TRUE(offices[u"2"].isNull());
  EXPECT_EQ(offices[u"3"].toString(), u"İSTANBUL - FATİH"_s);
  EXPECT_EQ(offices[u"4"].toString(), u"İSTANBUL - BÜYÜKÇEKMECE"_s);
  EXPECT_TRUE(offices[u"5"].isNull());
}

// The programs that list offices one a line and the server that answers one
// object write an office and its series with the same fields.
TEST(AnswerJson, AnOfficeHasOneShapeInLinesAndInOneObject) {
  const Office office{u"İSTANBUL - KADIKÖY"_s, u"KADIKÖY"_s, {{u"34C??"_s, 2}, {u"34KA"_s, 3}}};
  QJsonObject line = Parsed(JsonOffice(office));
  // The list gives the table's date once, beside the offices, so it is taken off the single line
  // before the two are compared.
  line.remove(u"table_date"_s);
  const QJsonObject list = Parsed(JsonOfficeList(std::span(&office, 1)));
  EXPECT_EQ(list[u"offices"].toArray(), QJsonArray({line}));
  EXPECT_EQ(list[u"table_date"].toString(), u"2012-04-04"_s);
  EXPECT_EQ(Parsed(JsonOfficeList({}))[u"offices"].toArray(), QJsonArray());

  const QJsonObject whole = Parsed(JsonOfficeWithSeries(office));
  QJsonArray seriesLines;
  for (const OfficeSeries& series : office.series) {
    QJsonObject one = Parsed(JsonOfficeSeries(office, series));
    // take() removes the field as it returns it. Once the shared fields are gone, what is left of
    // each line must equal the matching element of the office's series array, in the same order.
    EXPECT_EQ(whole[u"office"], one.take(u"office"_s));
    EXPECT_EQ(whole[u"district"], one.take(u"district"_s));
    EXPECT_EQ(whole[u"table_date"], one.take(u"table_date"_s));
    seriesLines.append(one);
  }
  EXPECT_EQ(whole[u"series"].toArray(), seriesLines);
}

// Every outcome but a found plate has its own Turkish phrase; as a sentence
// it begins with a Turkish capital ("ilçe" -> "İlçe", not "Ilçe").
TEST(OutcomeWords, EachOutcomeHasItsPhraseAndSentence) {
  QStringList phrases;
  // Outcomes are listed by hand, so a new one must be added here to be checked. Found is left out
  // because it has no sentence, as the end of the test shows.
  for (const PlateOutcome outcome :
       {PlateOutcome::Empty, PlateOutcome::NotAllocated, PlateOutcome::NoOfficeForDigitCount, PlateOutcome::OtherProvince,
        PlateOutcome::NotAPlate, PlateOutcome::InvalidText, PlateOutcome::TableUnavailable}) {
    const QString phrase = OutcomePhrase(outcome);
    ASSERT_FALSE(phrase.isEmpty()) << OutcomeName(outcome);
    EXPECT_FALSE(phrases.contains(phrase)) << OutcomeName(outcome);
    phrases.append(phrase);
    // The first character is skipped because the sentence capitalises it; the rest must be the
    // phrase with a full stop added.
    EXPECT_EQ(OutcomeSentence(outcome).mid(1), phrase.mid(1) + u'.');
  }
  EXPECT_EQ(OutcomeSentence(PlateOutcome::OtherProvince), u"İlçe yalnız İstanbul plakaları için bilinir."_s);
  EXPECT_EQ(OutcomePhrase(PlateOutcome::NotAllocated), u"bu seri 04.04.2012 tarihli tabloda bu rakam sayısıyla yok"_s);
  EXPECT_TRUE(OutcomeSentence(PlateOutcome::Found).isEmpty());
}

// In a language asked for, whatever catalogue is in effect (none here).
TEST(OutcomeWords, InTheLanguageAskedFor) {
  EXPECT_EQ(OutcomeSentence(PlateOutcome::OtherProvince, Language::English),
            u"The district is known only for Istanbul plates."_s);
  EXPECT_EQ(OutcomeSentence(PlateOutcome::OtherProvince, Language::Turkish),
            u"İlçe yalnız İstanbul plakaları için bilinir."_s);
  // The date keeps its day.month.year form in English too, unlike the table_date field of the
  // JSON.
  EXPECT_EQ(OutcomePhrase(PlateOutcome::NotAllocated, Language::English),
            u"this series is not in the table dated 04.04.2012 with this many digits"_s);
}

}  // namespace
}  // namespace korvalin

#include "lookup/UpperCase.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

// The ASCII fast path against the same text with one letter that is not ASCII,
// which takes the general path: both must upper-case the ASCII part alike.
TEST(UpperCase, FastAndGeneralPathAgreeOnEveryAsciiCharacter) {
  QString ascii;
  for (char16_t c = 1; c < 0x80; ++c) ascii.append(QChar(c));
  for (const QLocale& locale : {QLocale(QLocale::Turkish, QLocale::Turkey), QLocale(QLocale::Azerbaijani),
                                QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German),
                                QLocale::c()}) {
    const QString general = UpperCase(ascii + QStringLiteral(u"ş"), locale);
    EXPECT_EQ(UpperCase(ascii, locale) + QStringLiteral(u"Ş"), general) << locale.name().toStdString();
  }
}

// i, ı and İ are all the plate's I under every locale; the other Turkish
// letters are upper-cased, and stay the letters they are.
TEST(UpperCase, EveryIIsThePlatesI) {
  for (const QLocale& locale : {QLocale(QLocale::Turkish, QLocale::Turkey), QLocale(QLocale::Azerbaijani),
                                QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
    SCOPED_TRACE(locale.name().toStdString());
    EXPECT_EQ(UpperCase(QStringLiteral(u"34 çğıiöşü 12"), locale), QStringLiteral(u"34 ÇĞIIÖŞÜ 12"));
    EXPECT_EQ(UpperCase(QStringLiteral("34 abi"), locale), QStringLiteral("34 ABI"));
    EXPECT_EQ(UpperCase(QStringLiteral(u"şişli İZMİR"), locale), QStringLiteral(u"ŞIŞLI IZMIR"));
    EXPECT_EQ(UpperCase(QStringLiteral(u"kağıthane"), locale), QStringLiteral(u"KAĞITHANE"));
    // İ decomposed (I or i, and the combining dot above) is İ too; the dot
    // stays where no I carries it.
    EXPECT_EQ(UpperCase(QStringLiteral(u"GİA gi̇a ̇a"), locale), QStringLiteral(u"GIA GIA ̇A"));
  }
  EXPECT_EQ(UpperCase(QStringLiteral(u"straße i"), QLocale(QLocale::German)), QStringLiteral(u"STRASSE I"));
}

// Every build, with ICU or without, gives U+FFFD for a broken character: a
// lookup that judged broken text after upper-casing would find none on Linux
// as on Windows.
TEST(UpperCase, BrokenCharacterBecomesTheReplacementCharacter) {
  const QString broken = QStringLiteral(u"34 ş") + QChar(0xD800) + QStringLiteral(u"a😀") + QChar(0xDC00);
  for (const QLocale& locale : {QLocale(QLocale::Turkish, QLocale::Turkey), QLocale(QLocale::English), QLocale::c()})
    EXPECT_EQ(UpperCase(broken, locale), QStringLiteral(u"34 Ş\uFFFDA😀\uFFFD")) << locale.name().toStdString();
}

}  // namespace
}  // namespace korvalin

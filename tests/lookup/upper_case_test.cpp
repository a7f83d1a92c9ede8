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

TEST(UpperCase, TurkishLettersFollowTheLocale) {
  const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
  EXPECT_EQ(UpperCase(QStringLiteral(u"34 çğıiöşü 12"), turkish), QStringLiteral(u"34 ÇĞIİÖŞÜ 12"));
  EXPECT_EQ(UpperCase(QStringLiteral("34 abi"), turkish), QStringLiteral(u"34 ABİ"));
  EXPECT_EQ(UpperCase(QStringLiteral("34 abi"), QLocale(QLocale::English)), QStringLiteral("34 ABI"));
}

// Text with letters beyond ASCII, where a Qt without ICU ignores the locale.
TEST(UpperCase, DottedAndDotlessIInAnyText) {
  struct Case {
    QLocale locale;
    const char16_t* text;
    const char16_t* upper;
  };
  const Case cases[] = {
      {QLocale(QLocale::Turkish, QLocale::Turkey), u"şişli", u"ŞİŞLİ"},
      {QLocale(QLocale::Azerbaijani), u"şişli", u"ŞİŞLİ"},
      {QLocale(QLocale::Turkish, QLocale::Turkey), u"kağıthane", u"KAĞITHANE"},
      {QLocale(QLocale::English, QLocale::UnitedStates), u"şişli", u"ŞIŞLI"},
      {QLocale(QLocale::English, QLocale::UnitedStates), u"kağıthane", u"KAĞITHANE"},
      {QLocale(QLocale::German), u"straße i", u"STRASSE I"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UpperCase(QString::fromUtf16(c.text), c.locale), QString::fromUtf16(c.upper))
        << c.locale.name().toStdString();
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

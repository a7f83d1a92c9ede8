#include "lookup/UpperCase.h"

#include <gtest/gtest.h>

namespace korvalin {
namespace {

TEST(UpperCase, FastPathMatchesTheLocaleForEveryAsciiCharacter) {
  QString ascii;
  for (char16_t c = 1; c < 0x80; ++c) ascii.append(QChar(c));
  for (const QLocale& locale : {QLocale(QLocale::Turkish, QLocale::Turkey), QLocale(QLocale::Azerbaijani),
                                QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German),
                                QLocale::c()}) {
    EXPECT_EQ(UpperCase(ascii, locale), locale.toUpper(ascii)) << locale.name().toStdString();
  }
}

TEST(UpperCase, TurkishLettersFollowTheLocale) {
  const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
  EXPECT_EQ(UpperCase(QStringLiteral(u"34 çğıiöşü 12"), turkish), QStringLiteral(u"34 ÇĞIİÖŞÜ 12"));
  EXPECT_EQ(UpperCase(QStringLiteral("34 abi"), turkish), QStringLiteral(u"34 ABİ"));
  EXPECT_EQ(UpperCase(QStringLiteral("34 abi"), QLocale(QLocale::English)), QStringLiteral("34 ABI"));
}

}  // namespace
}  // namespace korvalin

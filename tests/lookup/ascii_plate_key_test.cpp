#include "lookup/AsciiPlateKey.h"

#include "lookup/PlateQuery.h"
#include "lookup/UpperCase.h"

#include "QtPrinters.h"

#include <QHash>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <string>

namespace korvalin {
namespace {

// What of a parsed plate decides its answer: the keys and the number's
// length; a plate without keys is no Istanbul plate, whatever its length.
QString ParsedAnswerKey(const PlateQuery& q) {
  if (q.keys.isEmpty()) return QStringLiteral("none");
  return QStringLiteral("%1|%2").arg(q.keys.join(u',')).arg(q.digitCount);
}

// Lines with one byte-level key must parse alike: the same keys and digit count.
TEST(AsciiPlateKey, EqualKeysMeanEqualParses) {
  QRandomGenerator random(34);
  const std::string alphabet = "ABCDEFGHIJKLMNOPRSTUVYZabgisz?'\t\\ 0123456789";
  for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Turkish)}) {
    AsciiPlateKey reader(UpperCasesToDottedI(locale));
    QHash<QString, QString> parseOfKey;
    int keyed = 0;
    for (int i = 0; i < 30000; ++i) {
      std::string line = random.bounded(10) == 0 ? std::to_string(random.bounded(100)) : "34";
      const int length = static_cast<int>(random.bounded(9));
      for (int j = 0; j < length; ++j) line.push_back(alphabet[random.bounded(static_cast<quint32>(alphabet.size()))]);
      if (random.bounded(4) == 0) line.append(" FB 1000").resize(line.size() - random.bounded(3));
      if (!reader.Read(line)) continue;
      ++keyed;
      const QString key = QString::fromLatin1(reader.Key().data(), static_cast<qsizetype>(reader.Key().size()));
      const QString parsed = ParsedAnswerKey(ParsePlate(UpperCase(QString::fromStdString(line), locale)));
      const auto known = parseOfKey.constFind(key);
      if (known == parseOfKey.constEnd())
        parseOfKey.insert(key, parsed);
      else
        EXPECT_EQ(*known, parsed) << line;
    }
    EXPECT_GT(keyed, 10000);  // many lines take the byte path
    EXPECT_LT(parseOfKey.size(), keyed / 4);  // and share keys
  }
}

TEST(AsciiPlateKey, LeavesAnythingUnusualToTheFullLookup) {
  AsciiPlateKey english(false);
  AsciiPlateKey turkish(true);
  for (const char* line : {"34 ABCD 12", "34 A1B 12", "34 Ç 12", "34 A\xff 12"}) EXPECT_FALSE(english.Read(line)) << line;
  EXPECT_FALSE(english.Read(std::string(AsciiPlateKey::kMaxLine + 1, 'A')));
  EXPECT_TRUE(english.Read("34 abi 12"));
  EXPECT_FALSE(turkish.Read("34 abi 12"));  // i is İ there
  ASSERT_TRUE(english.Read("34\tA 12"));
  EXPECT_TRUE(english.HasControl());
  ASSERT_TRUE(english.Read("34 fb 1907"));
  EXPECT_FALSE(english.HasControl());
  EXPECT_EQ(english.Key(), "34FB1907#4");
}

}  // namespace
}  // namespace korvalin

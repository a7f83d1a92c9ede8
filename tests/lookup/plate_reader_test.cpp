/*
 * Checks that PlateReader gives the same reading for UTF-8 bytes as for UTF-16 text, and that its
 * keys are those of ParsePlate. Read runs a reader over one compact text and gathers the results
 * as QStrings in a Said, so readings made from different unit types can be compared directly. The
 * first test does this over random, systematic and odd lines, the second checks chosen plates
 * against written-out values.
 */
#include "lookup/PlateReader.h"

#include "lookup/PlateQuery.h"

#include "QtPrinters.h"
#include "RandomPlates.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvalin {
namespace {

// What a reading says, as text: the same whatever the units read.
struct Said {
  // group leaves out the club digit, which stands apart in block; block is empty when no block
  // applies. A PlateQuery joins the two in its letterGroup.
  bool istanbul, startsWithDigit, letterGroup;
  int digits, letters;
  QString group, block;
  QStringList keys;
  bool operator==(const Said&) const = default;
};

void PrintTo(const Said& said, std::ostream* os) {
  *os << "digits " << said.digits << ", letters " << said.letters << " \"" << said.group.toStdString() << "\" block \""
      << said.block.toStdString() << "\" keys " << said.keys.join(u' ').toStdString();
}

// The two overloads decode either unit type to QString, so the template below can call Text
// without knowing which one it reads.
QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
QString Text(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename Char>
Said Read(std::basic_string_view<Char> compact) {
  PlateReader<Char> reader;
  reader.Read(compact);
  Said said{reader.IsIstanbul(), reader.StartsWithDigit(), reader.HasLetterGroup(), reader.DigitCount(),
            reader.LetterCount(), Text(reader.LetterGroup()), {}, {}};
  // A block of 0 means none; the block '0' is the character and passes this test. The cast brings
  // char and char16_t to the one type that QChar takes.
  if (reader.ClubBlock()) said.block = QChar(char16_t(reader.ClubBlock()));
  for (int i = 0; i < reader.KeyCount(); ++i) {
    // WriteKey fills a buffer the caller provides and returns the end of what it wrote. The string
    // starts with room for 32 units and is then cut to that length.
    std::basic_string<Char> key(32, Char(0));
    key.resize(static_cast<size_t>(reader.WriteKey(i, key.data()) - key.data()));
    said.keys.append(Text(std::basic_string_view<Char>(key)));
  }
  return said;
}

// The command line reads a plate's bytes, the window its UTF-16 text: both
// read it alike, also where characters take more than one unit.
TEST(PlateReader, ReadsBytesAsItReadsUtf16) {
  // The fixed seed repeats the same lines in every run, so a failure can be reproduced.
  QRandomGenerator random(34);
  std::vector<std::string> lines = test::RandomPlateLines(random, 5000);
  for (const std::string& line : test::EveryLetterGroupPlate()) lines.push_back(line);
  for (const char* odd : {"34Ç١٢", "34A😀12", "34😀BC12", "34AB😀C12", "3😀4AB12", "😀4AB12", "34A1B1", "34FB19071907",
                          "34GS1000", "34FB0000", "34fb1907", "34İ12", "3", "", "34", "341234", "06ABC12", "34ABC12X"})
    lines.push_back(odd);
  // Taken by value because the blanks are erased from it: the reader expects compact text and,
  // unlike ParsePlate, is not given blanks to drop.
  for (std::string line : lines) {
    std::erase(line, ' ');
    SCOPED_TRACE(line);
    const std::u16string utf16 = Text(line).toStdU16String();
    EXPECT_EQ(Read<char>(line), Read<char16_t>(utf16));
  }
}

// The reading's parts as ParsePlate hands them on.
TEST(PlateReader, KeysAreParsePlatesKeys) {
  // The block depends on the letters and the last run of digits, not on their being neighbours at
  // the start: 34F1907B1907 collects F and B, ends in 1907 and so gives block 1 and the key 34FB1.
  // 34FB1907FB1907 collects four letters, FBFB, which is too many for any key.
  const struct {
    const char* compact;
    int digits;
    const char* group;
    char block;
    const char* keys;
  } cases[] = {
      {"34ABC12", 2, "ABC", 0, "34ABC 34AB? 34A??"},
      {"34FB1907", 4, "FB", '1', "34FB1"},
      {"34GS1000", 4, "GS", '0', "34GS0"},
      {"34GS1001", 4, "GS", '1', "34GS1"},
      {"34FB9999", 4, "FB", '9', "34FB9"},
      {"34FB0000", 4, "FB", 0, "34FB"},
      {"34FB19070", 5, "FB", 0, "34FB"},
      {"34FB1907FB1907", 4, "FBFB", 0, ""},
      {"34F1907B1907", 4, "FB", '1', "34FB1"},
      {"34A1B1", 1, "AB", 0, "34AB"},
      {"06ABC12", 2, "ABC", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.compact);
    PlateReader<char> reader;
    reader.Read(c.compact);
    EXPECT_EQ(reader.DigitCount(), c.digits);
    EXPECT_EQ(reader.LetterGroup(), c.group);
    EXPECT_EQ(reader.ClubBlock(), c.block);
    const QStringList keys = Read<char>(c.compact).keys;
    EXPECT_EQ(keys, QString::fromUtf8(c.keys).split(u' ', Qt::SkipEmptyParts));
    // The same text goes through ParsePlate as UTF-16, which ties the written-out keys to both
    // ways of reading.
    EXPECT_EQ(keys, ParsePlate(QString::fromUtf8(c.compact)).keys.toList());
  }
}

}  // namespace
}  // namespace korvalin

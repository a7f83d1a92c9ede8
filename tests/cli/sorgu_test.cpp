/*
 * Runs the plate lookup inside the test process and checks its exit status and what it writes. The
 * usual path is one helper that feeds RunSorgu arguments and input from memory, with the shared
 * plate table, and returns both outputs as strings; JSON output is then parsed line by line. Small
 * input and output classes of its own cover a full disk, a partner that waits for each answer, and
 * a request to stop during a read. Batch output is also compared with a fresh lookup of each line,
 * and the last test covers how environment variables choose the character locale.
 */
#include "cli/Sorgu.h"
#include "common/ByteSink.h"

#include "platform/CharacterLocale.h"
#include "cli/LineReader.h"
#include "MemoryInput.h"
#include "data/AllocationTable.h"
#include "data/EmbeddedTable.h"
#include "lookup/AnswerHuman.h"
#include "lookup/AnswerJson.h"
#include "lookup/AnswerTsv.h"
#include "lookup/LineLookup.h"
#include "version/Version.h"

#include "RandomPlates.h"
#include "SharedTable.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <map>

namespace korvalin {
namespace {

struct SorguRun {
  int status;
  std::string out;
  std::string err;
};

using test::SharedTables;

// The locale is English by default and yet the human answers and the help come out in Turkish, so
// it does not choose the language; tests where the rules for letters may matter pass their own.
SorguRun Sorgu(std::vector<std::string> args, const std::string& input = {},
               const QLocale& locale = QLocale(QLocale::English)) {
  MemoryInput in(input);
  StringSink out, err;
  const int status = RunSorgu(args, {in, out, err}, SharedTables(), locale);
  return {status, out.str(), err.str()};
}

// One object for each line of output. A line that does not parse is a failure but still adds an
// empty object, so the count that the tests check stays the number of lines.
std::vector<QJsonObject> JsonLines(const std::string& out) {
  std::istringstream lines(out);
  std::vector<QJsonObject> objects;
  for (std::string line; std::getline(lines, line);) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    objects.push_back(doc.object());
  }
  return objects;
}

// An absent, null or non-string value comes back as an empty string; a test that must tell null
// apart asks the value itself with isNull.
QString Field(const QJsonObject& object, const char* name) {
  return object[QLatin1String(name)].toString();
}

TEST(Sorgu, TsvShowsWhatTheWindowShows) {
  const SorguRun run = Sorgu({"--tsv"}, "34 GMA 12\r\n34 TZG 12\n06ABC12\n\n34 a 12345\n34 ab' 12");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n"
            "34 TZG 12\t\tVerilmedi\tİSTANBUL\n"
            "06ABC12\t\t\tANKARA\n"
            "\t\t\t\n"
            "34 a 12345\tİSTANBUL\tGAYRETTEPE\tİSTANBUL\n"
            "34 ab' 12\t\tVerilmedi\tİSTANBUL\n");
  EXPECT_EQ(run.err, "");
}

TEST(Sorgu, ArgumentsAreThePlates) {
  const SorguRun run = Sorgu({"34 fb 1907", "--", "-34", "34 gs 1000"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "34 fb 1907 → İSTANBUL / BAĞCILAR\n"
            "-34 → geçerli bir plaka değil\n"
            "34 gs 1000 → İSTANBUL / BEŞİKTAŞ\n");
}

TEST(Sorgu, TsvEscapesControlCharactersSoEveryLineHasThreeCells) {
  // The tab in the input would add a cell if written raw. A backslash is doubled, so that \t in a
  // cell means an escaped tab and not a typed backslash with a t.
  const SorguRun run = Sorgu({"--tsv"}, "34\tA 12\n34 A\\ 12\n34 A\x01 12\n");
  EXPECT_EQ(run.out,
            "34\\tA 12\t\tVerilmedi\tİSTANBUL\n34 A\\\\ 12\t\tVerilmedi\tİSTANBUL\n"
            "34 A\\x01 12\t\tVerilmedi\tİSTANBUL\n");
}

// A carriage return and DEL are control characters too: written raw, a CR
// would end the line for many readers and DEL would reach a terminal. Plain
// ASCII lines take the remembered answers, the others (Ç) the full lookup:
// both write the input cell the same way.
TEST(Sorgu, TsvEscapesCarriageReturnAndDeleteInEveryPath) {
  const struct {
    const char* line;
    const char* cell;
  } cases[] = {
      {"34 A\rB 12", "34 A\\rB 12"},      {"34 Ç\rB 12", "34 Ç\\rB 12"},
      {"34 A\x7f 12", "34 A\\x7f 12"},    {"34 Ç\x7f 12", "34 Ç\\x7f 12"},
      {"\r34 GMA 12", "\\r34 GMA 12"},    {"34 GMA 12\x7f", "34 GMA 12\\x7f"},
      {"\x7f\x7f", "\\x7f\\x7f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    // TSV and the human form, from standard input and from the arguments.
    for (const bool tsv : {true, false}) {
      const std::string head = c.cell + std::string(tsv ? "\t" : " → ");
      const std::vector<std::string> args = tsv ? std::vector<std::string>{"--tsv", "--"} : std::vector<std::string>{"--"};
      std::vector<std::string> withPlate = args;
      withPlate.push_back(c.line);
      for (const SorguRun& run : {Sorgu(args, std::string(c.line) + "\n"), Sorgu(withPlate)}) {
        EXPECT_EQ(run.out.rfind(head, 0), 0u) << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        EXPECT_EQ(run.out.find_first_of("\r\x7f"), std::string::npos) << run.out;
      }
    }
  }
}

// "digits" counts the whole run of digits, however long, on every path: a
// plate of ASCII (its search remembered), one read from decoded text, and
// another province's.
TEST(Sorgu, JsonCountsEveryDigitOfTheNumber) {
  // Ten sevens no longer fit into 32 bits and twenty not into 64, so the count must come from the
  // characters and not from the number's value. Zero digits means a plate that stops after its
  // letters.
  for (const size_t digits : {0, 1, 2, 5, 6, 9, 10, 11, 19, 20, 99, 100, 1000}) {
    for (const char* group : {"34 AB ", "34 ab ", "34 şa ", "06 ABC "}) {
      const std::string plate = group + std::string(digits, '7');
      SCOPED_TRACE(plate);
      // Twice: the second answer is the remembered one.
      const std::vector<QJsonObject> json = JsonLines(Sorgu({"--json"}, plate + "\n" + plate + "\n").out);
      ASSERT_EQ(json.size(), 2u);
      for (const QJsonObject& line : json) EXPECT_EQ(line[QStringLiteral("digits")].toInt(), static_cast<int>(digits));
    }
  }
  const std::vector<QJsonObject> ten = JsonLines(Sorgu({"--json", "34 AB 1234567890"}).out);
  ASSERT_EQ(ten.size(), 1u);
  EXPECT_EQ(ten[0][QStringLiteral("digits")].toInt(), 10);
  EXPECT_EQ(Field(ten[0], "status"), QStringLiteral("no-office-for-digit-count"));
}

// A cell's text is copied as it is when it is UTF-8 without controls,
// backslashes or double quotes, for every length of a character; anything
// else is escaped, so no reader takes a cell for quoted.
TEST(Sorgu, TsvCellsAreTheirTextEscaped) {
  Finding finding;
  finding.heading = "İSTANBUL";
  // The letters here take one, three and four bytes, and İ above takes two. The three bytes before
  // Z have the form of a character but encode a surrogate, which UTF-8 forbids, so each of them is
  // escaped by itself as \xed, \xa0 and \x80.
  finding.district = "A€\xF0\x9D\x94\xB8\xED\xA0\x80Z";  // the last character before Z is no UTF-8
  finding.province = "\"q\" \\";
  LineAnswer answer{.input = "\"34 A\" 12", .finding = &finding};
  EXPECT_EQ(TsvAnswer(answer), "\\x2234 A\\x22 12\tİSTANBUL\tA€\xF0\x9D\x94\xB8\\xed\\xa0\\x80Z\t\\x22q\\x22 \\\\");
  // The human form keeps the quotes of the input.
  EXPECT_EQ(HumanAnswer(answer).rfind("\"34 A\" 12 → ", 0), 0u);
  Finding none;
  EXPECT_EQ(TsvAnswer(LineAnswer{.finding = &none}), "\t\t\t");
}

TEST(Sorgu, JsonDescribesTheLookup) {
  const SorguRun run = Sorgu({"--json", "34 gmx 12", "34 TZG 12"});
  ASSERT_EQ(run.status, 0);
  const std::vector<QJsonObject> objects = JsonLines(run.out);
  ASSERT_EQ(objects.size(), 2u);
  const QJsonObject& found = objects[0];
  EXPECT_EQ(Field(found, "input"), QStringLiteral("34 gmx 12"));
  EXPECT_EQ(Field(found, "compact"), QStringLiteral("34GMX12"));
  // The keys are in the order of the search, the exact series first and then the one with ? for
  // the last letter; here the second is the one that matches, so `matched` is 34GM?.
  EXPECT_EQ(found[QStringLiteral("keys")].toVariant().toStringList(),
            QStringList({QStringLiteral("34GMX"), QStringLiteral("34GM?")}));
  EXPECT_EQ(Field(found, "matched"), QStringLiteral("34GM?"));
  EXPECT_EQ(found[QStringLiteral("digits")].toInt(), 2);
  EXPECT_EQ(Field(found, "office"), QStringLiteral(u"İSTANBUL - FATİH"));
  EXPECT_EQ(Field(found, "heading"), QStringLiteral(u"İSTANBUL"));
  EXPECT_EQ(Field(found, "district"), QStringLiteral(u"FATİH"));
  EXPECT_EQ(Field(found, "status"), QStringLiteral("found"));

  EXPECT_EQ(Field(objects[1], "status"), QStringLiteral("not-allocated"));
  // isNull is false for a member that is not there, so this also checks that `office` is written,
  // as null. `matched` below is set all the same: the series is in the table, without an office
  // for this plate.
  EXPECT_TRUE(objects[1][QStringLiteral("office")].isNull());
  EXPECT_EQ(Field(objects[1], "matched"), QStringLiteral("34TZG"));
}

// One name for each outcome, the same in JSON and in the human answer.
TEST(Sorgu, EveryOutcomeHasItsOwnNameAndPhrase) {
  // A plate without digits, such as 34 A, falls under the missing digit count and not under
  // not-a-plate; blanks alone are `empty`, a status of their own.
  const struct {
    const char* plate;
    const char* status;
    const char* human;
  } cases[] = {
      {"34 GMA 12", "found", "İSTANBUL / KAĞITHANE"},
      {"34 QQ 1", "not-allocated", "Verilmedi (bu seri 04.04.2012 tarihli tabloda bu rakam sayısıyla yok)"},
      {"34 TZG 12", "not-allocated", "Verilmedi (bu seri 04.04.2012 tarihli tabloda bu rakam sayısıyla yok)"},
      {"34 AB 1", "no-office-for-digit-count", "bu rakam sayısı için tescil bürosu yok"},
      {"34 A", "no-office-for-digit-count", "bu rakam sayısı için tescil bürosu yok"},
      {"34ABC", "no-office-for-digit-count", "bu rakam sayısı için tescil bürosu yok"},
      {"06 ABC 123", "other-province", "ANKARA (ilçe yalnız İstanbul plakaları için bilinir)"},
      {"34 1234", "not-a-plate", "geçerli bir plaka değil"},
      {"00 ABC 12", "not-a-plate", "geçerli bir plaka değil"},
      {"34 A\xff\xff 12", "invalid-text", "geçerli bir metin değil (UTF-8 olmayan bayt)"},
      {"34 A\xc3", "invalid-text", "geçerli bir metin değil (UTF-8 olmayan bayt)"},
      {"  ", "empty", "boş satır"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plate);
    const std::vector<QJsonObject> json = JsonLines(Sorgu({"--json", c.plate}).out);
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(Field(json[0], "status"), QString::fromUtf8(c.status));
    const std::string human = Sorgu({"--", c.plate}).out;
    // Takes what follows the last arrow, 5 bytes with its blanks, so the plate before it does not
    // matter.
    EXPECT_EQ(human.substr(human.rfind(" → ") + std::string_view(" → ").size()), std::string(c.human) + "\n");
  }
}

TEST(Sorgu, TextThatIsNotUtf8NeverGetsADistrict) {
  // Two bytes that are no UTF-8 cost the plate its heading and district but not its province; the
  // next line is answered as usual.
  const SorguRun tsv = Sorgu({"--tsv"}, "34 A\xff\xff 12\n34 GMA 12\n");
  // Copied as escapes, so the output stays UTF-8.
  EXPECT_EQ(tsv.out, "34 A\\xff\\xff 12\t\t\tİSTANBUL\n34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n");
  const std::vector<QJsonObject> json = JsonLines(Sorgu({"--json", "34 A\xff\xff 12"}).out);
  ASSERT_EQ(json.size(), 1u);
  EXPECT_EQ(Field(json[0], "input"), QStringLiteral(u"34 A\uFFFD\uFFFD 12"));
  EXPECT_EQ(Field(json[0], "district"), QString());
  EXPECT_TRUE(json[0][QStringLiteral("matched")].isNull());
}

TEST(Sorgu, CharacterOutsideTheBasicPlaneIsOneLetter) {
  const std::vector<QJsonObject> json = JsonLines(Sorgu({"--json", "34 a😀 12"}).out);
  ASSERT_EQ(json.size(), 1u);
  // The smiley is two UTF-16 units. Counted as two letters it would make a group of three, and
  // such a group, like GMX above, can get a second key with ?.
  EXPECT_EQ(json[0][QStringLiteral("keys")].toVariant().toStringList(), QStringList{QStringLiteral(u"34A😀")});
  EXPECT_EQ(Field(json[0], "status"), QStringLiteral("not-allocated"));
  EXPECT_EQ(Sorgu({"--tsv"}, "34 a😀 12\n").out, "34 a😀 12\t\tVerilmedi\tİSTANBUL\n");
}

// Puts the byte-order mark first and then each unit as two bytes: the digit 3, 0x0033, becomes 33
// 00 in little endian and 00 33 in big endian.
std::string Utf16(const std::u16string& text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes.append(littleEndian ? std::string{low, high} : std::string{high, low});
  }
  return bytes;
}

TEST(Sorgu, Utf16WithAByteOrderMarkIsReadAsText) {
  for (const bool littleEndian : {true, false}) {
    SCOPED_TRACE(littleEndian ? "little endian" : "big endian");
    const std::string input = Utf16(u"34 GMA 12\r\n34 ğma 12\r\n", littleEndian);
    // However the bytes are split across reads.
    for (const size_t chunk : {size_t{1}, size_t{3}, SIZE_MAX}) {
      // Pieces of one byte split the mark and each unit, and pieces of three fall across units;
      // SIZE_MAX sets no limit.
      MemoryInput in(input, chunk);
      StringSink out, err;
      EXPECT_EQ(RunSorgu({"--tsv"}, {in, out, err}, SharedTables(), QLocale(QLocale::Turkish)), 0);
      EXPECT_EQ(out.str(), "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n34 ğma 12\t\tVerilmedi\tİSTANBUL\n") << chunk;
    }
  }
  // A broken UTF-16 character (a lone surrogate) is not text.
  const std::vector<QJsonObject> json =
      JsonLines(Sorgu({"--json"}, Utf16(u"34 A", true) + std::string("\x00\xD8", 2) + Utf16(u" 12", true).substr(2)).out);
  // The line was put together from bytes: 34 A with its mark, the lone unit D800 as 00 D8, and the
  // rest with substr(2) taking off its own mark. The length 2 is given because the first byte is
  // zero and would end a C string.
  ASSERT_EQ(json.size(), 1u);
  EXPECT_EQ(Field(json[0], "status"), QStringLiteral("invalid-text"));
  // A UTF-8 mark is dropped.
  EXPECT_EQ(Sorgu({"--tsv"}, "\xEF\xBB\xBF" "34 GMA 12\n").out, "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n");
  // UTF-32 with its mark is text too, in either byte order.
  for (const bool littleEndian : {true, false}) {
    // Both marks hold zero bytes, hence the given length of 4. The little-endian one begins with
    // FF FE, the whole UTF-16 mark, so two bytes are not enough to tell the encodings apart.
    std::string utf32 = littleEndian ? std::string("\xFF\xFE\x00\x00", 4) : std::string("\x00\x00\xFE\xFF", 4);
    for (const char c : std::string_view("34 GMA 12\n"))
      utf32 += littleEndian ? std::string{c, '\0', '\0', '\0'} : std::string{'\0', '\0', '\0', c};
    EXPECT_EQ(Sorgu({"--tsv"}, utf32).out, "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n") << littleEndian;
  }
}

TEST(Sorgu, UsageErrorsExitWithTwo) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--tsv", "--json"}, {"--bogus"}, {"-x"}}) {
    const SorguRun run = Sorgu(args, "34 A 12\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("korvalin-sorgu: "), std::string::npos);
    EXPECT_NE(run.err.find("--help"), std::string::npos);
  }
  for (const char* help : {"--help", "-h"}) {
    const SorguRun run = Sorgu({help});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.rfind("Kullanım: korvalin-sorgu", 0), 0u);
    EXPECT_NE(run.out.find("-h, --help"), std::string::npos);
  }
  EXPECT_EQ(Sorgu({"--version"}).out, "korvalin-sorgu " + VersionNumber().toStdString() + " (" +
                                          VersionText().toStdString() + "), tablo tarihi 04.04.2012\n");
}

// An output that refuses every write, as a full disk does.
class FullDisk final : public ByteSink {
public:
  bool Write(std::string_view) override {
    // The reason travels in errno: Write itself says only that it failed, and the message for the
    // user names the full device.
    errno = ENOSPC;
    return false;
  }
};

TEST(Sorgu, FailedWritesAreReported) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"--version"}, {"34 GMA 12"}, {"--tsv"}}) {
    FullDisk out;
    StringSink err;
    MemoryInput in("34 GMA 12\n");
    EXPECT_EQ(RunSorgu(args, {in, out, err}, SharedTables(), QLocale::c()), 1) << args[0];
    EXPECT_EQ(err.str(), "korvalin-sorgu: çıktı yazılamadı: aygıtta yer kalmadı\n") << args[0];
  }
}

TEST(Sorgu, BrokenDataIsAClearTurkishFailure) {
  EmbeddedTable broken{QByteArray("garbage")};
  MemoryInput in("34 A 12\n");
  StringSink out, err;
  EXPECT_EQ(RunSorgu({"--tsv"}, {in, out, err}, broken, QLocale::c()), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "korvalin-sorgu: plaka verisi okunamadı: veritabanı eksik: 7 bayt, sayfa boyu 4096\n");
  EmbeddedTable missing{QByteArray()};
  StringSink none, why;
  EXPECT_EQ(RunSorgu({"34 A 12"}, {in, none, why}, missing, QLocale::c()), 1);
  EXPECT_EQ(why.str(), "korvalin-sorgu: plaka verisi okunamadı: gömülü veritabanı yok\n");
}

TEST(Sorgu, UnreadableInputKeepsTheAnswersAndSaysWhy) {
  MemoryInput in("34 GMA 12\n34 TZG 12\n34 A", 4, Failure<InputError>{InputError::Directory, QStringLiteral(u"bu bir dizin, dosya değil")});
  StringSink out, err;
  EXPECT_EQ(RunSorgu({"--tsv"}, {in, out, err}, SharedTables(), QLocale::c()), 1);
  EXPECT_EQ(out.str(), "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n34 TZG 12\t\tVerilmedi\tİSTANBUL\n");
  EXPECT_EQ(err.str(), "korvalin-sorgu: standart girdi okunamadı: bu bir dizin, dosya değil\n");
}

// A person at a terminal, or a program that waits for each answer: before
// the reader waits for more input, every answer so far has been written.
class Conversation final : public InputSource {
public:
  Conversation(std::vector<std::string> lines, const StringSink& out) : lines_(std::move(lines)), out_(out) {}

  Result<size_t, InputError> Read(char* buffer, size_t size) override {
    seenBeforeRead.push_back(out_.str());
    if (next_ == lines_.size()) return size_t{0};
    const std::string& line = lines_[next_++];
    const size_t count = std::min(size, line.size());
    line.copy(buffer, count);
    return count;
  }
  // Says that a read would block, the sign for the reader to hand its answers on before it asks
  // for more.
  bool WouldWait() override { return true; }

  std::vector<std::string> seenBeforeRead;

private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  const StringSink& out_;
};

TEST(Sorgu, EachLineIsAnsweredBeforeTheNextIsAwaited) {
  StringSink out, err;
  Conversation in({"34 GMA 12\n", "34 TZG", " 12\n"}, out);
  EXPECT_EQ(RunSorgu({"--tsv"}, {in, out, err}, SharedTables(), QLocale::c()), 0);
  const std::string first = "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n";
  // Four reads: nothing written before the first, one answer before the second, still one before
  // the third because 34 TZG had no line end yet, and both before the read that reports the end.
  EXPECT_EQ(in.seenBeforeRead,
            (std::vector<std::string>{"", first, first, first + "34 TZG 12\t\tVerilmedi\tİSTANBUL\n"}));
}

// Batches answer most lines from remembered answers; every line must still
// get exactly what a lookup of that line alone gives, in every form.
void ExpectRememberedAnswersEqualFullLookups(const std::vector<std::string>& plates) {
  const AllocationTable& table = test::SharedTable();
  for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Turkish)}) {
    SCOPED_TRACE(locale.name().toStdString());
    std::string input;
    // One line for each plate, so a plate with a line feed in it would shift all later answers
    // against their plates.
    for (const std::string& plate : plates) input += plate + "\n";
    std::istringstream tsv(Sorgu({"--tsv"}, input, locale).out);
    std::istringstream json(Sorgu({"--json"}, input, locale).out);
    std::istringstream human(Sorgu({}, input, locale).out);
    std::string tsvLine, jsonLine, humanLine;
    for (const std::string& plate : plates) {
      ASSERT_TRUE(std::getline(tsv, tsvLine));
      ASSERT_TRUE(std::getline(json, jsonLine));
      ASSERT_TRUE(std::getline(human, humanLine));
      // A new lookup for each line has nothing remembered. It stays alive until the three forms
      // are made, since the answer holds its finding by pointer.
      LineLookup alone(table, locale);
      const LineAnswer full = alone.Answer(plate);
      EXPECT_EQ(jsonLine, JsonAnswer(full)) << plate;
      EXPECT_EQ(tsvLine, TsvAnswer(full)) << plate;
      EXPECT_EQ(humanLine, HumanAnswer(full)) << plate;
    }
  }
}

TEST(Sorgu, RememberedAnswersEqualFullLookupsOnRandomLines) {
  QRandomGenerator random(34);
  ExpectRememberedAnswersEqualFullLookups(test::RandomPlateLines(random, 20000));
}

TEST(Sorgu, RememberedAnswersEqualFullLookupsForEveryGroupAndClubNumber) {
  ExpectRememberedAnswersEqualFullLookups(test::EveryLetterGroupPlate());
}

TEST(Sorgu, OfficeListsItsSeriesInEveryForm) {
  // The office is found in lower case here, by its full heading with O for Ö in the TSV call, and
  // through --buro= in the JSON call.
  const SorguRun human = Sorgu({"--buro", "kadıköy"});
  EXPECT_EQ(human.status, 0);
  EXPECT_EQ(human.out.substr(0, human.out.find('\n') + 1), "34 C?? (2 rakam)\n");
  EXPECT_NE(human.out.find("\n34 H?? (2 rakam)\n"), std::string::npos);
  EXPECT_NE(human.out.find("34 FB 5001-6000 (4 rakam)\n"), std::string::npos);
  EXPECT_NE(human.out.find("34 GS 5001-6000 (4 rakam)\n"), std::string::npos);

  const SorguRun tsv = Sorgu({"--tsv", "--buro", "İSTANBUL - KADIKOY"});
  EXPECT_EQ(tsv.out.substr(0, tsv.out.find('\n') + 1), "34C??\t2\tKADIKÖY\n");
  const std::vector<QJsonObject> json = JsonLines(Sorgu({"--json", "--buro=KADIKÖY"}).out);
  ASSERT_FALSE(json.empty());
  EXPECT_EQ(Field(json[0], "series"), QStringLiteral("34C??"));
  EXPECT_EQ(json[0][QStringLiteral("digits")].toInt(), 2);
  EXPECT_EQ(Field(json[0], "office"), QStringLiteral(u"İSTANBUL - KADIKÖY"));
  EXPECT_EQ(std::count(human.out.begin(), human.out.end(), '\n'), static_cast<std::ptrdiff_t>(json.size()));

  // One wrong letter is no match: the message suggests close names, but no office is listed and
  // the status is 1, not the 2 of a usage error.
  const SorguRun unknown = Sorgu({"--buro", "kadıkoi"});
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err.rfind("korvalin-sorgu: bilinmeyen tescil bürosu: kadıkoi (en yakınları: KADIKÖY, ", 0), 0u)
      << unknown.err;
  EXPECT_EQ(std::count(unknown.err.begin(), unknown.err.end(), '\n'), 1);
}

TEST(Sorgu, OfficesAndTheWholeTable) {
  const SorguRun offices = Sorgu({"--burolar"});
  EXPECT_EQ(std::count(offices.out.begin(), offices.out.end(), '\n'), 40);
  EXPECT_EQ(offices.out.substr(0, offices.out.find('\n')), "ARNAVUTKÖY");
  EXPECT_EQ(Sorgu({"--tsv", "--burolar"}).out.rfind("ARNAVUTKÖY\tİSTANBUL - ARNAVUTKÖY\n", 0), 0u);

  const SorguRun table = Sorgu({"--tsv", "--liste"});
  EXPECT_EQ(std::count(table.out.begin(), table.out.end(), '\n'), 787);
  // A row has five cells, the series and four office cells; where no office is given, as in two
  // cells of 34DN, the cell stays empty so the columns keep their place.
  EXPECT_EQ(table.out.rfind("34A\tGAYRETTEPE\tGAYRETTEPE\tGAYRETTEPE\tGAYRETTEPE\n", 0), 0u);
  EXPECT_NE(table.out.find("\n34DN\t\tFATİH\tBÜYÜKÇEKMECE\t\n"), std::string::npos);
  EXPECT_NE(Sorgu({"--liste"}).out.find("\n34 I??: Verilmedi\n"), std::string::npos);
  const std::vector<QJsonObject> json = JsonLines(Sorgu({"--json", "--liste"}).out);
  EXPECT_EQ(json.size(), 787u);
}

TEST(Sorgu, OptionsThatDoNotGoTogether) {
  // In turn: a missing value, two lists at once, a list together with a plate, an option given
  // twice, and a value for an option that takes none.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--buro"}, {"--buro", "kadıköy", "--burolar"}, {"--liste", "34 GMA 12"},
        {"--buro", "a", "--buro", "b"}, {"--tsv=1"}}) {
    const SorguRun run = Sorgu(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
  }
  EXPECT_EQ(Sorgu({"/?"}).out, Sorgu({"--help"}).out);
  EXPECT_EQ(Sorgu({"--", "/?"}).out, "/? → geçerli bir plaka değil\n");
}

// A line longer than any plate is held in part; blanks around a plate do
// not count against it.
TEST(Sorgu, LongLinesAreAnsweredInBoundedMemory) {
  const std::string blanks(200000, ' ');
  const SorguRun padded = Sorgu({"--tsv"}, "34 GMA" + blanks + "12\n34 GMA 12\n");
  EXPECT_EQ(padded.status, 0);
  // The held part is 34 GMA, 6 bytes, and blanks up to kMaxHeld; the … marks the cut. The 12 lies
  // far beyond it and is still used for the answer, so the search cannot work from the held text
  // alone.
  const std::string shown = "34 GMA" + std::string(InputLine::kMaxHeld - 6, ' ') + "…";
  EXPECT_EQ(padded.out, shown + "\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n");

  const std::string letters = "34" + std::string(300000, 'A') + "12";
  const std::vector<QJsonObject> json = JsonLines(Sorgu({"--json"}, letters + "\r\n" + letters).out);
  ASSERT_EQ(json.size(), 2u);
  for (const QJsonObject& line : json) {
    EXPECT_EQ(Field(line, "status"), QStringLiteral("not-a-plate"));
    EXPECT_EQ(Field(line, "province"), QStringLiteral(u"İSTANBUL"));
    EXPECT_TRUE(line[QStringLiteral("input_truncated")].toBool());
    // The length is exactly the limit because JSON reports the cut with `input_truncated` and adds
    // no … to the text.
    EXPECT_EQ(Field(line, "input").size(), static_cast<qsizetype>(InputLine::kMaxHeld));
  }
  // A cut line is never cut inside a character.
  const SorguRun cut = Sorgu({"--tsv"}, std::string(InputLine::kMaxHeld - 1, 'x') + "ş" + std::string(10, 'y') + "\n");
  // ş takes two bytes and only one is left after kMaxHeld - 1 letters, so it is dropped whole and
  // the shown text is one byte below the limit.
  EXPECT_EQ(cut.out, std::string(InputLine::kMaxHeld - 1, 'x') + "…\t\t\t\n");
}

// The longest line held whole is the same length with either line end: the
// CR of CR LF does not count against it.
TEST(Sorgu, LongestWholeLineEndsAlikeWithLineFeedAndCarriageReturn) {
  for (const size_t length : {InputLine::kMaxHeld - 1, InputLine::kMaxHeld, InputLine::kMaxHeld + 1}) {
    SCOPED_TRACE(length);
    const std::string line = "34 GMA" + std::string(length - 8, ' ') + "12";
    const std::string shown = length > InputLine::kMaxHeld ? line.substr(0, InputLine::kMaxHeld) + "…" : line;
    const std::string expected = shown + "\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n34 TZG 12\t\tVerilmedi\tİSTANBUL\n";
    EXPECT_EQ(Sorgu({"--tsv"}, line + "\n34 TZG 12\n").out, expected);
    EXPECT_EQ(Sorgu({"--tsv"}, line + "\r\n34 TZG 12\r\n").out, expected);
  }
}

// Asked to stop, the run answers no further block, writes what it has
// answered in whole lines and exits with the status the request calls for.
TEST(Sorgu, StopsOnRequestWithWholeLines) {
  std::string input;
  for (int i = 0; i < 20000; ++i) input += "34 GMA 12\n";
  MemoryInput in(input, 4096);
  StringSink out, err;
  // The first three questions get 0, which means go on; the fourth gets 143, which ends the run
  // and becomes its status.
  int blocks = 0;
  SorguStreams streams{in, out, err, [&blocks] { return ++blocks > 3 ? 143 : 0; }};
  EXPECT_EQ(RunSorgu({"--tsv"}, streams, SharedTables(), QLocale::c()), 143);
  const std::string answered = out.str();
  EXPECT_FALSE(answered.empty());
  // All 20000 answers of 41 bytes would be 820000 bytes, well over the 200000 of the input, so a
  // shorter output proves the run stopped early.
  EXPECT_LT(answered.size(), input.size());
  EXPECT_EQ(answered.back(), '\n');
  EXPECT_EQ(err.str(), "");
}

// Input whose blocks come one a read; the request to stop arrives while the
// program waits in the read of block `stopIn` (as a signal interrupts a
// read that then returns what it had).
class InterruptedInput final : public InputSource {
public:
  InterruptedInput(std::vector<std::string> blocks, size_t stopIn) : blocks_(std::move(blocks)), stopIn_(stopIn) {}

  Result<size_t, InputError> Read(char* buffer, size_t size) override {
    // Set before the block is handed out, so the block of this very read already counts as read
    // after the stop. A `stopIn` equal to the number of blocks hits the read that reports the end.
    if (next_ == stopIn_) stopped = true;
    if (next_ == blocks_.size()) return size_t{0};
    const std::string& block = blocks_[next_++];
    EXPECT_LE(block.size(), size);
    return block.copy(buffer, size);
  }
  bool WouldWait() override { return false; }

  bool stopped = false;

private:
  std::vector<std::string> blocks_;
  size_t next_ = 0;
  size_t stopIn_;
};

// A block read after the request to stop is not answered, not even the end
// of a line that an earlier block began; what came before is.
TEST(Sorgu, BlockReadAfterTheStopIsNotAnswered) {
  const std::vector<std::string> blocks = {"34 GMA 12\n34 TZ", "G 12\n34 GMA 12\n", "34 TZG 12\n"};
  const std::string gma = "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n", tzg = "34 TZG 12\t\tVerilmedi\tİSTANBUL\n";
  // With stopIn 1 only the first line is answered: 34 TZ was read in time, but its end G 12 came
  // after the stop. With 3 the stop comes in the read that finds the end, so all four answers are
  // there and the status is still 130; 99 is never reached and the run ends with 0.
  const struct {
    size_t stopIn;
    int status;
    std::string answered;
  } cases[] = {
      {0, 130, ""}, {1, 130, gma}, {2, 130, gma + tzg + gma}, {3, 130, gma + tzg + gma + tzg}, {99, 0, gma + tzg + gma + tzg},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stopIn);
    InterruptedInput in(blocks, c.stopIn);
    StringSink out, err;
    SorguStreams streams{in, out, err, [&in] { return in.stopped ? 130 : 0; }};
    EXPECT_EQ(RunSorgu({"--tsv"}, streams, SharedTables(), QLocale::c()), c.status);
    EXPECT_EQ(out.str(), c.answered);
  }
}

TEST(Sorgu, JsonInputIsTheLineAsItCame) {
  // A byte-order mark at the start of the stream is dropped; one at the start
  // of a later line is part of that line. (A JSON reader would drop it again:
  // the text itself is checked.)
  const std::string out = Sorgu({"--json"}, "\xEF\xBB\xBF" "34 GMA 12\n\xEF\xBB\xBF" "34 GMA 12\n").out;
  ASSERT_EQ(JsonLines(out).size(), 2u);
  EXPECT_EQ(out.rfind("{\"input\":\"34 GMA 12\",\"compact\":\"34GMA12\",", 0), 0u) << out;
  // The literal is split after \xBF because a hex escape takes all the hex digits that follow, and
  // 34 would become part of it.
  EXPECT_NE(out.find("\n{\"input\":\"\xEF\xBB\xBF" "34 GMA 12\",\"compact\":\"\xEF\xBB\xBF" "34GMA12\","), std::string::npos)
      << out;
}

TEST(CharacterLocale, FirstSetOfLcAllLcCtypeLang) {
  auto with = [](std::map<std::string, std::string> env) {
    // Plays the part of getenv: null for a variable that is not set. The lambda holds its own copy
    // of the map, so the returned pointers stay valid as long as it does.
    return CharacterLocale([env](const char* name) -> const char* {
      const auto found = env.find(name);
      return found == env.end() ? nullptr : found->second.c_str();
    });
  };
  EXPECT_EQ(with({{"LANG", "tr_TR.UTF-8"}}).language(), QLocale::Turkish);
  // An empty LC_ALL counts as not set, so LC_CTYPE decides, and its encoding and @latin do not
  // keep the language from being found.
  EXPECT_EQ(with({{"LC_ALL", ""}, {"LC_CTYPE", "az_AZ.UTF-8@latin"}, {"LANG", "en_US"}}).language(),
            QLocale::Azerbaijani);
  EXPECT_EQ(with({{"LC_ALL", "POSIX"}, {"LANG", "tr_TR"}}), QLocale::c());
  EXPECT_EQ(with({}), QLocale::c());
}

}  // namespace
}  // namespace korvalin

#include "cli/Sorgu.h"

#include "cli/CharacterLocale.h"
#include "cli/MemoryInput.h"
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "version/Version.h"

#include "RandomPlates.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <sstream>

namespace korvalin {
namespace {

struct SorguRun {
  int status;
  std::string out;
  std::string err;
};

EmbeddedTable& Tables() {
  static EmbeddedTable tables(LoadDatabaseResource());
  return tables;
}

SorguRun Sorgu(std::vector<std::string> args, const std::string& input = {},
               const QLocale& locale = QLocale(QLocale::English)) {
  MemoryInput in(input);
  std::ostringstream out, err;
  const int status = RunSorgu(args, {in, out, err}, Tables(), locale);
  return {status, out.str(), err.str()};
}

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
  const SorguRun run = Sorgu({"--tsv"}, "34\tA 12\n34 A\\ 12\n34 A\x01 12\n");
  EXPECT_EQ(run.out,
            "34\\tA 12\t\tVerilmedi\tİSTANBUL\n34 A\\\\ 12\t\tVerilmedi\tİSTANBUL\n"
            "34 A\\x01 12\t\tVerilmedi\tİSTANBUL\n");
}

TEST(Sorgu, JsonDescribesTheLookup) {
  const SorguRun run = Sorgu({"--json", "34 gmx 12", "34 TZG 12"});
  ASSERT_EQ(run.status, 0);
  const std::vector<QJsonObject> objects = JsonLines(run.out);
  ASSERT_EQ(objects.size(), 2u);
  const QJsonObject& found = objects[0];
  EXPECT_EQ(Field(found, "input"), QStringLiteral("34 gmx 12"));
  EXPECT_EQ(Field(found, "compact"), QStringLiteral("34GMX12"));
  EXPECT_EQ(found[QStringLiteral("keys")].toVariant().toStringList(),
            QStringList({QStringLiteral("34GMX"), QStringLiteral("34GM?")}));
  EXPECT_EQ(Field(found, "matched"), QStringLiteral("34GM?"));
  EXPECT_EQ(found[QStringLiteral("digits")].toInt(), 2);
  EXPECT_EQ(Field(found, "office"), QStringLiteral(u"İSTANBUL - FATİH"));
  EXPECT_EQ(Field(found, "heading"), QStringLiteral(u"İSTANBUL"));
  EXPECT_EQ(Field(found, "district"), QStringLiteral(u"FATİH"));
  EXPECT_EQ(Field(found, "status"), QStringLiteral("found"));

  EXPECT_EQ(Field(objects[1], "status"), QStringLiteral("not-allocated"));
  EXPECT_TRUE(objects[1][QStringLiteral("office")].isNull());
  EXPECT_EQ(Field(objects[1], "matched"), QStringLiteral("34TZG"));
}

// One name for each outcome, the same in JSON and in the human answer.
TEST(Sorgu, EveryOutcomeHasItsOwnNameAndPhrase) {
  const struct {
    const char* plate;
    const char* status;
    const char* human;
  } cases[] = {
      {"34 GMA 12", "found", "İSTANBUL / KAĞITHANE"},
      {"34 QQ 1", "not-allocated", "Verilmedi (bu seri 04.04.2012 tarihli tabloda yok)"},
      {"34 TZG 12", "not-allocated", "Verilmedi (bu seri 04.04.2012 tarihli tabloda yok)"},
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
    EXPECT_EQ(human.substr(human.rfind(" → ") + std::string_view(" → ").size()), std::string(c.human) + "\n");
  }
}

TEST(Sorgu, TextThatIsNotUtf8NeverGetsADistrict) {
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
  EXPECT_EQ(json[0][QStringLiteral("keys")].toVariant().toStringList(), QStringList{QStringLiteral(u"34A😀")});
  EXPECT_EQ(Field(json[0], "status"), QStringLiteral("not-allocated"));
  EXPECT_EQ(Sorgu({"--tsv"}, "34 a😀 12\n").out, "34 a😀 12\t\tVerilmedi\tİSTANBUL\n");
}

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
      MemoryInput in(input, chunk);
      std::ostringstream out, err;
      EXPECT_EQ(RunSorgu({"--tsv"}, {in, out, err}, Tables(), QLocale(QLocale::Turkish)), 0);
      EXPECT_EQ(out.str(), "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n34 ğma 12\t\tVerilmedi\tİSTANBUL\n") << chunk;
    }
  }
  // A broken UTF-16 character (a lone surrogate) is not text.
  const std::vector<QJsonObject> json =
      JsonLines(Sorgu({"--json"}, Utf16(u"34 A", true) + std::string("\x00\xD8", 2) + Utf16(u" 12", true).substr(2)).out);
  ASSERT_EQ(json.size(), 1u);
  EXPECT_EQ(Field(json[0], "status"), QStringLiteral("invalid-text"));
  // A UTF-8 mark is dropped.
  EXPECT_EQ(Sorgu({"--tsv"}, "\xEF\xBB\xBF" "34 GMA 12\n").out, "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n");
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
  EXPECT_EQ(Sorgu({"--version"}).out,
            "korvalin-sorgu " + VersionNumber().toStdString() + " (" + VersionText().toStdString() + ")\n");
}

// An output stream that refuses every write, as a full disk does.
class FullDisk : public std::streambuf {
protected:
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
  std::streamsize xsputn(const char*, std::streamsize) override {
    errno = ENOSPC;
    return 0;
  }
};

TEST(Sorgu, FailedWritesAreReported) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"--version"}, {"34 GMA 12"}, {"--tsv"}}) {
    FullDisk disk;
    std::ostream out(&disk);
    std::ostringstream err;
    MemoryInput in("34 GMA 12\n");
    EXPECT_EQ(RunSorgu(args, {in, out, err}, Tables(), QLocale::c()), 1) << args[0];
    EXPECT_EQ(err.str(), "korvalin-sorgu: çıktı yazılamadı: aygıtta yer kalmadı\n") << args[0];
  }
}

TEST(Sorgu, BrokenDataIsAClearTurkishFailure) {
  EmbeddedTable broken{QByteArray("garbage")};
  MemoryInput in("34 A 12\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSorgu({"--tsv"}, {in, out, err}, broken, QLocale::c()), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), "korvalin-sorgu: plaka verisi okunamadı: veritabanı eksik: 7 bayt, sayfa boyu 4096\n");
  EmbeddedTable missing{QByteArray()};
  std::ostringstream none, why;
  EXPECT_EQ(RunSorgu({"34 A 12"}, {in, none, why}, missing, QLocale::c()), 1);
  EXPECT_EQ(why.str(), "korvalin-sorgu: plaka verisi okunamadı: gömülü veritabanı yok\n");
}

TEST(Sorgu, UnreadableInputKeepsTheAnswersAndSaysWhy) {
  MemoryInput in("34 GMA 12\n34 TZG 12\n34 A", 4, Error(EISDIR, QStringLiteral(u"bu bir dizin, dosya değil")));
  std::ostringstream out, err;
  EXPECT_EQ(RunSorgu({"--tsv"}, {in, out, err}, Tables(), QLocale::c()), 1);
  EXPECT_EQ(out.str(), "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n34 TZG 12\t\tVerilmedi\tİSTANBUL\n");
  EXPECT_EQ(err.str(), "korvalin-sorgu: standart girdi okunamadı: bu bir dizin, dosya değil\n");
}

// A person at a terminal, or a program that waits for each answer: before
// the reader waits for more input, every answer so far has been written.
class Conversation final : public InputSource {
public:
  Conversation(std::vector<std::string> lines, const std::ostringstream& out) : lines_(std::move(lines)), out_(out) {}

  Result<size_t> Read(char* buffer, size_t size) override {
    seenBeforeRead.push_back(out_.str());
    if (next_ == lines_.size()) return size_t{0};
    const std::string& line = lines_[next_++];
    const size_t count = std::min(size, line.size());
    line.copy(buffer, count);
    return count;
  }
  bool WouldWait() override { return true; }

  std::vector<std::string> seenBeforeRead;

private:
  std::vector<std::string> lines_;
  size_t next_ = 0;
  const std::ostringstream& out_;
};

TEST(Sorgu, EachLineIsAnsweredBeforeTheNextIsAwaited) {
  std::ostringstream out, err;
  Conversation in({"34 GMA 12\n", "34 TZG", " 12\n"}, out);
  EXPECT_EQ(RunSorgu({"--tsv"}, {in, out, err}, Tables(), QLocale::c()), 0);
  const std::string first = "34 GMA 12\tİSTANBUL\tKAĞITHANE\tİSTANBUL\n";
  EXPECT_EQ(in.seenBeforeRead,
            (std::vector<std::string>{"", first, first, first + "34 TZG 12\t\tVerilmedi\tİSTANBUL\n"}));
}

// Batches answer most lines from remembered answers; every line must still
// get exactly what the full lookup (the JSON output, never remembered) gives.
TEST(Sorgu, RememberedAnswersEqualFullLookups) {
  QRandomGenerator random(34);
  const std::vector<std::string> plates = test::RandomPlateLines(random, 20000);
  for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::Turkish)}) {
    std::string input;
    for (const std::string& plate : plates) input += plate + "\n";
    std::istringstream tsv(Sorgu({"--tsv"}, input, locale).out);
    std::istringstream json(Sorgu({"--json"}, input, locale).out);
    std::string tsvLine, jsonLine;
    for (const std::string& plate : plates) {
      ASSERT_TRUE(std::getline(tsv, tsvLine));
      ASSERT_TRUE(std::getline(json, jsonLine));
      const QJsonObject full = QJsonDocument::fromJson(QByteArray::fromStdString(jsonLine)).object();
      const QStringList cells = QString::fromStdString(tsvLine).split(u'\t');
      ASSERT_EQ(cells.size(), 4) << plate;
      EXPECT_EQ(cells[1], Field(full, "heading")) << plate;
      EXPECT_EQ(cells[2], Field(full, "district")) << plate;
      EXPECT_EQ(cells[3], Field(full, "province")) << plate;
    }
  }
}

TEST(CharacterLocale, FirstSetOfLcAllLcCtypeLang) {
  auto with = [](std::map<std::string, std::string> env) {
    return CharacterLocale([env](const char* name) -> const char* {
      const auto found = env.find(name);
      return found == env.end() ? nullptr : found->second.c_str();
    });
  };
  EXPECT_EQ(with({{"LANG", "tr_TR.UTF-8"}}).language(), QLocale::Turkish);
  EXPECT_EQ(with({{"LC_ALL", ""}, {"LC_CTYPE", "az_AZ.UTF-8@latin"}, {"LANG", "en_US"}}).language(),
            QLocale::Azerbaijani);
  EXPECT_EQ(with({{"LC_ALL", "POSIX"}, {"LANG", "tr_TR"}}), QLocale::c());
  EXPECT_EQ(with({}), QLocale::c());
}

}  // namespace
}  // namespace korvalin

#include "cli/Sorgu.h"

#include "data/AllocationTable.h"
#include "data/DatabaseResource.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace korvalin {
namespace {

struct SorguRun {
  int status;
  std::string out;
  std::string err;
};

SorguRun Sorgu(std::vector<std::string> args, const std::string& input = {},
          const QLocale& locale = QLocale(QLocale::English)) {
  static AllocationTable table(LoadDatabaseResource());
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = RunSorgu(args, {in, out, err}, table, locale);
  return {status, out.str(), err.str()};
}

TEST(Sorgu, TsvShowsWhatTheWindowShows) {
  const SorguRun run = Sorgu({"--tsv"}, "34 GMA 12\r\n34 TZG 12\n06ABC12\n\n34 a 12345\n34 ab' 12");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "34 GMA 12\tİSTANBUL\tKAĞITHANE\n"
            "34 TZG 12\t\tVerilmedi\n"
            "06ABC12\t\t\n"
            "\t\t\n"
            "34 a 12345\tİSTANBUL\tGAYRETTEPE\n"
            "34 ab' 12\t\tVerilmedi\n");
  EXPECT_EQ(run.err, "");
}

TEST(Sorgu, ArgumentsAreThePlates) {
  const SorguRun run = Sorgu({"34 fb 1907", "--", "-34", "34 gs 1000"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out,
            "34 fb 1907 → İSTANBUL / BAĞCILAR\n"
            "-34 → geçerli bir İstanbul plakası değil\n"
            "34 gs 1000 → İSTANBUL / BEŞİKTAŞ\n");
}

TEST(Sorgu, TsvEscapesControlCharactersSoEveryLineHasThreeCells) {
  const SorguRun run = Sorgu({"--tsv"}, "34\tA 12\n34 A\\ 12\n34 A\x01 12\n");
  EXPECT_EQ(run.out, "34\\tA 12\t\tVerilmedi\n34 A\\\\ 12\t\tVerilmedi\n34 A\\x01 12\t\tVerilmedi\n");
}

TEST(Sorgu, JsonDescribesTheLookup) {
  const SorguRun run = Sorgu({"--json", "34 gmx 12", "34 TZG 12", "34 1234", "\"\xff"});
  ASSERT_EQ(run.status, 0);
  std::istringstream lines(run.out);
  std::vector<QJsonObject> objects;
  for (std::string line; std::getline(lines, line);) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << line;
    objects.push_back(doc.object());
  }
  ASSERT_EQ(objects.size(), 4u);
  const QJsonObject& found = objects[0];
  EXPECT_EQ(found[QStringLiteral("input")].toString(), QStringLiteral("34 gmx 12"));
  EXPECT_EQ(found[QStringLiteral("compact")].toString(), QStringLiteral("34GMX12"));
  EXPECT_EQ(found[QStringLiteral("keys")].toVariant().toStringList(),
            QStringList({QStringLiteral("34GMX"), QStringLiteral("34GM?")}));
  EXPECT_EQ(found[QStringLiteral("matched")].toString(), QStringLiteral("34GM?"));
  EXPECT_EQ(found[QStringLiteral("digits")].toInt(), 2);
  EXPECT_EQ(found[QStringLiteral("office")].toString(), QStringLiteral(u"İSTANBUL - FATİH"));
  EXPECT_EQ(found[QStringLiteral("heading")].toString(), QStringLiteral(u"İSTANBUL"));
  EXPECT_EQ(found[QStringLiteral("district")].toString(), QStringLiteral(u"FATİH"));
  EXPECT_EQ(found[QStringLiteral("status")].toString(), QStringLiteral("found"));

  EXPECT_EQ(objects[1][QStringLiteral("status")].toString(), QStringLiteral("unallocated"));
  EXPECT_TRUE(objects[1][QStringLiteral("office")].isNull());
  EXPECT_EQ(objects[1][QStringLiteral("matched")].toString(), QStringLiteral("34TZG"));
  EXPECT_EQ(objects[2][QStringLiteral("status")].toString(), QStringLiteral("not-istanbul-series"));
  EXPECT_TRUE(objects[2][QStringLiteral("matched")].isNull());
  // Invalid UTF-8 is answered, with the bad byte replaced.
  EXPECT_EQ(objects[3][QStringLiteral("input")].toString(), QStringLiteral(u"\"\uFFFD"));
}

TEST(Sorgu, UsageErrorsExitWithTwo) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--tsv", "--json"}, {"--bogus"}, {"-x"}}) {
    const SorguRun run = Sorgu(args, "34 A 12\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("korvalin-sorgu: "), std::string::npos);
    EXPECT_NE(run.err.find("--help"), std::string::npos);
  }
  const SorguRun help = Sorgu({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Kullanım: korvalin-sorgu", 0), 0u);
  EXPECT_EQ(Sorgu({"--version"}).out, "korvalin-sorgu Versiyon 4.00\n");
}

TEST(Sorgu, BrokenDataIsAClearFailure) {
  AllocationTable broken{QByteArray("garbage")};
  std::istringstream in("34 A 12\n");
  std::ostringstream out, err;
  EXPECT_EQ(RunSorgu({"--tsv"}, {in, out, err}, broken, QLocale::c()), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("plaka verisi okunamadı"), std::string::npos);
}

TEST(Sorgu, TurkishLocaleUpperCasesDottedI) {
  // 34İA names no series; under English 34IA is a series listed without an office.
  EXPECT_EQ(Sorgu({"--tsv"}, "34 ia 123\n", QLocale(QLocale::Turkish)).out, "34 ia 123\t\tVerilmedi\n");
  const std::string json = Sorgu({"--json", "34 ia 123"}, {}, QLocale(QLocale::Turkish)).out;
  EXPECT_NE(json.find("\"compact\":\"34İA123\""), std::string::npos) << json;
  EXPECT_NE(json.find("\"matched\":null"), std::string::npos) << json;
}

// Batches answer most lines from remembered answers; every line must still
// get exactly what the full lookup (the JSON output, never remembered) gives.
TEST(Sorgu, RememberedAnswersEqualFullLookups) {
  QRandomGenerator random(34);
  const std::string alphabet = "ABCDEFGHIJKLMNOPRSTUVYZabgisz?'\t\\ 0123456789";
  std::vector<std::string> plates;
  for (int i = 0; i < 20000; ++i) {
    std::string plate = random.bounded(10) == 0 ? std::to_string(random.bounded(100)) : "34";
    const int length = static_cast<int>(random.bounded(9));
    for (int j = 0; j < length; ++j) plate.push_back(alphabet[random.bounded(static_cast<quint32>(alphabet.size()))]);
    if (random.bounded(4) == 0) plate.append(" FB 1000").resize(plate.size() - random.bounded(3));
    plates.push_back(plate);
  }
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
      ASSERT_EQ(cells.size(), 3) << plate;
      EXPECT_EQ(cells[1], full[QStringLiteral("heading")].toString()) << plate;
      EXPECT_EQ(cells[2], full[QStringLiteral("district")].toString()) << plate;
    }
  }
}

// The real program: reads standard input, writes no file, exits 2 on misuse.
TEST(SorguProgram, RunsEndToEnd) {
  QTemporaryDir workDir;
  QProcess process;
  process.setWorkingDirectory(workDir.path());
  process.start(QStringLiteral(KORVALIN_SORGU_PATH), {QStringLiteral("--tsv")});
  ASSERT_TRUE(process.waitForStarted());
  process.write("34 GMA 12\r\n34 B 123");
  process.closeWriteChannel();
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
            QStringLiteral(u"34 GMA 12\tİSTANBUL\tKAĞITHANE\n34 B 123\t\tVerilmedi\n"));
  EXPECT_TRUE(QDir(workDir.path()).isEmpty());
  EXPECT_TRUE(QDir(QFileInfo(QStringLiteral(KORVALIN_SORGU_PATH)).absolutePath())
                  .entryList({QStringLiteral("*.mdb")})
                  .isEmpty());

  process.start(QStringLiteral(KORVALIN_SORGU_PATH), {QStringLiteral("--nope")});
  ASSERT_TRUE(process.waitForFinished());
  EXPECT_EQ(process.exitCode(), 2);
  EXPECT_TRUE(process.readAllStandardError().contains("bilinmeyen seçenek: --nope"));
}

}  // namespace
}  // namespace korvalin

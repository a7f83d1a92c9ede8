#include "data/AllocationCsv.h"
#include "data/AllocationTable.h"
#include "data/DatabaseBuilder.h"
#include "data/DatabaseFile.h"
#include "data/DatabaseResource.h"

#include "ReadOnlyDirectory.h"
#include "TempDir.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

using test::TempDirTest;

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString Office(const Cell& cell) {
  return cell.state == Cell::State::Text ? cell.text : QString();
}

class AllocationTableTest : public TempDirTest {};

TEST_F(AllocationTableTest, FindsTheFirstRowWithExactlyTheKey) {
  AllocationTable table(LoadDatabaseResource());
  ASSERT_TRUE(table.EnsureOpen());

  // "?" is an ordinary character, and a prefix of a stored key is not that key.
  EXPECT_TRUE(table.FindFirst(QStringLiteral("34T")));
  EXPECT_EQ(table.Column(1).state, Cell::State::Null);
  EXPECT_EQ(Office(table.Column(3)), QStringLiteral(u"İSTANBUL - BEYKOZ"));
  EXPECT_TRUE(table.FindFirst(QStringLiteral("34T??")));
  EXPECT_EQ(Office(table.Column(1)), QStringLiteral(u"İSTANBUL - GAYRETTEPE"));
  EXPECT_FALSE(table.FindFirst(QStringLiteral("34T?")));
  EXPECT_FALSE(table.FindFirst(QStringLiteral("34t")));

  // Of the two 34DN rows the first one, which also has a three-digit office, is read.
  EXPECT_TRUE(table.FindFirst(QStringLiteral("34DN")));
  EXPECT_EQ(Office(table.Column(2)), QStringLiteral(u"İSTANBUL - FATİH"));
  EXPECT_EQ(Office(table.Column(3)), QStringLiteral(u"İSTANBUL - BÜYÜKÇEKMECE"));

  // A series with no office at all is still found.
  EXPECT_TRUE(table.FindFirst(QStringLiteral("34TZG")));
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(table.Column(c).state, Cell::State::Null);
}

TEST_F(AllocationTableTest, KeysAreValuesNeverSqlText) {
  AllocationTable table(LoadDatabaseResource());
  ASSERT_TRUE(table.EnsureOpen());
  for (const char* key : {"34A'", "34A' OR '1'='1", "' OR 1=1 --", "34%", "34_", "34A*"}) {
    EXPECT_FALSE(table.FindFirst(QString::fromUtf8(key))) << key;
    EXPECT_EQ(table.Column(1).state, Cell::State::Unreadable) << key;
  }
}

TEST_F(AllocationTableTest, ClosedTableAndBadColumnsAreUnreadable) {
  AllocationTable table(LoadDatabaseResource());
  EXPECT_FALSE(table.FindFirst(QStringLiteral("34A")));
  EXPECT_EQ(table.Column(1).state, Cell::State::Unreadable);
  ASSERT_TRUE(table.EnsureOpen());
  ASSERT_TRUE(table.FindFirst(QStringLiteral("34A")));
  EXPECT_EQ(table.Column(0).state, Cell::State::Unreadable);
  EXPECT_EQ(table.Column(5).state, Cell::State::Unreadable);
  EXPECT_EQ(Office(table.Column(4)), QStringLiteral(u"İSTANBUL - GAYRETTEPE"));
}

TEST_F(AllocationTableTest, FirstOpenWritesTheFileOnceAndReadsIt) {
  DatabaseFile file(Dir());
  EXPECT_EQ(QFileInfo(file.Path()).fileName(), QStringLiteral(u"HarfGrubları.mdb"));
  EXPECT_EQ(QFileInfo(file.Path()).absolutePath(), QFileInfo(Dir()).absoluteFilePath());
  AllocationTable table(LoadDatabaseResource(), &file);
  EXPECT_FALSE(QFile::exists(file.Path()));

  ASSERT_TRUE(table.EnsureOpen());
  EXPECT_TRUE(table.OpenedFromFile());
  EXPECT_TRUE(file.DbExtracted());
  EXPECT_EQ(ReadAll(file.Path()), LoadDatabaseResource());

  // A second open neither writes nor reopens: a file removed meanwhile stays removed.
  QFile::remove(file.Path());
  ASSERT_TRUE(table.EnsureOpen());
  EXPECT_FALSE(QFile::exists(file.Path()));
  EXPECT_TRUE(table.FindFirst(QStringLiteral("34GMA")));

  file.DeleteFile();  // nothing there: no failure
}

TEST_F(AllocationTableTest, LeftoverFileIsReplacedNeverRead) {
  DatabaseFile file(Dir());
  std::vector<AllocationRow> other = {{QStringLiteral("34GMA"), {QStringLiteral(u"İSTANBUL - YANLIŞ")}}};
  ASSERT_TRUE(BuildAllocationDatabase(other, file.Path(), nullptr));

  AllocationTable table(LoadDatabaseResource(), &file);
  ASSERT_TRUE(table.EnsureOpen());
  EXPECT_EQ(ReadAll(file.Path()), LoadDatabaseResource());
  ASSERT_TRUE(table.FindFirst(QStringLiteral("34GMA")));
  EXPECT_EQ(Office(table.Column(1)), QStringLiteral(u"İSTANBUL - KAĞITHANE"));

  file.DeleteFile();
  EXPECT_FALSE(QFile::exists(file.Path()));
}

TEST_F(AllocationTableTest, UnwritableDirectoryAnswersFromMemory) {
  // A directory that does not exist always refuses the file; a read-only one
  // does too, where one can be had (not as root).
  QStringList directories = {PathOf(QStringLiteral("missing"))};
  const test::ReadOnlyDirectory readOnly(PathOf(QStringLiteral("read-only")));
  if (!readOnly.Path().isEmpty()) directories.append(readOnly.Path());
  for (const QString& directory : directories) {
    DatabaseFile file(directory);
    AllocationTable table(LoadDatabaseResource(), &file);
    ASSERT_TRUE(table.EnsureOpen());
    EXPECT_FALSE(table.OpenedFromFile());
    EXPECT_FALSE(file.DbExtracted());
    EXPECT_FALSE(QFile::exists(file.Path()));
    EXPECT_TRUE(table.FindFirst(QStringLiteral("34GMA")));
  }
}

TEST_F(AllocationTableTest, DirectoryOrLinkAtTheNameIsNeverFollowed) {
  DatabaseFile file(Dir());
  // A directory stays; the table answers from memory.
  ASSERT_TRUE(QDir(Dir()).mkdir(DatabaseFile::FileName()));
  {
    AllocationTable table(LoadDatabaseResource(), &file);
    ASSERT_TRUE(table.EnsureOpen());
    EXPECT_FALSE(table.OpenedFromFile());
    EXPECT_TRUE(QFileInfo(file.Path()).isDir());
    EXPECT_TRUE(table.FindFirst(QStringLiteral("34AB")));
  }
  file.DeleteFile();
  EXPECT_TRUE(QFileInfo(file.Path()).isDir());
  ASSERT_TRUE(QDir(Dir()).rmdir(DatabaseFile::FileName()));

  // A link is removed as itself; what it points to is untouched.
  const QString target = PathOf(QStringLiteral("target"));
  {
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("keep me");
  }
  ASSERT_TRUE(QFile::link(target, file.Path()));
  AllocationTable table(LoadDatabaseResource(), &file);
  ASSERT_TRUE(table.EnsureOpen());
  EXPECT_TRUE(table.OpenedFromFile());
  EXPECT_EQ(ReadAll(target), QByteArray("keep me"));
  EXPECT_FALSE(QFileInfo(file.Path()).isSymLink());
}

TEST_F(AllocationTableTest, BrokenImageFailsCleanlyAndAnswersNothing) {
  const QByteArray good = LoadDatabaseResource();
  QByteArray scrambled = good;
  for (qsizetype i = 100; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
  const QByteArray images[] = {QByteArray(), QByteArray("not a database"), good.left(good.size() / 2),
                               good.left(4096), scrambled};
  for (const QByteArray& image : images) {
    AllocationTable table(image);
    QString error;
    EXPECT_FALSE(table.EnsureOpen(&error)) << image.size();
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(table.IsOpen());
    EXPECT_FALSE(table.FindFirst(QStringLiteral("34A")));
  }
}

TEST(AllocationCsv, RejectsMalformedFiles) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"", "empty file"},
      {"Plaka,2Rakam\n", "unexpected header"},
      {"Plaka,2Rakam,3Rakam,4Rakam,5Rakam\n34A,,,\n", "expected 5 cells"},
      {"Plaka,2Rakam,3Rakam,4Rakam,5Rakam\n,,,,\n", "empty key"},
      {"Plaka,2Rakam,3Rakam,4Rakam,5Rakam\n34A,\"x\",,,\n", "quoted"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ReadAllocationCsv(QByteArray(c.text), &error)) << c.text;
    EXPECT_TRUE(error.contains(QLatin1String(c.why))) << error.toStdString();
  }
  QString error;
  const auto rows = ReadAllocationCsv("Plaka,2Rakam,3Rakam,4Rakam,5Rakam\r\n34A,x,,,y\r\n", &error);
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().offices[0], QStringLiteral("x"));
  EXPECT_FALSE(rows->front().offices[1]);
  EXPECT_EQ(rows->front().offices[3], QStringLiteral("y"));
}

}  // namespace
}  // namespace korvalin

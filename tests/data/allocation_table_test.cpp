/*
 * Checks looking up, ordering, extracting and parsing the plate allocation rows. The lookup tests
 * read one shared table, while the file tests give an EmbeddedTable the database image and a
 * DatabaseFile in the test's directory. Nothing happens until Table() is first called: it then
 * writes the image out and reads that file, or reads the image from memory if the file is refused.
 * OpenedFromFile() and DbExtracted() tell the two routes apart. The last test covers the CSV
 * reader by itself and needs no directory.
 */
#include "data/AllocationCsv.h"
#include "data/AllocationTable.h"
#include "data/DatabaseBuilder.h"
#include "data/DatabaseFile.h"
#include "data/DatabaseResource.h"
#include "data/DataError.h"
#include "data/EmbeddedTable.h"

#include "ReadOnlyDirectory.h"
#include "SharedTable.h"
#include "TempDir.h"

#include "FileBytes.h"
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

using test::TempDirTest;

// A missing row, a column out of range and a null office all come back as a null QString, so a
// failed lookup shows up as a mismatch and not as a null dereference.
QString Office(const AllocationRow* row, int column) {
  return row ? AllocationTable::Column(*row, column).value_or(QString()) : QString();
}


class AllocationTableTest : public TempDirTest {};

TEST_F(AllocationTableTest, FindsTheFirstRowWithExactlyTheKey) {
  const AllocationTable& table = test::SharedTable();

  // "?" is an ordinary character, and a prefix of a stored key is not that key.
  const AllocationRow* t = table.FindFirst(QStringLiteral("34T"));
  ASSERT_TRUE(t);
  // Columns count from 1: column n reads offices[n - 1], so 1 is the first office and 4 the last.
  EXPECT_FALSE(AllocationTable::Column(*t, 1));
  EXPECT_EQ(Office(t, 3), QStringLiteral(u"İSTANBUL - BEYKOZ"));
  EXPECT_EQ(Office(table.FindFirst(QStringLiteral("34T??")), 1), QStringLiteral(u"İSTANBUL - GAYRETTEPE"));
  EXPECT_FALSE(table.FindFirst(QStringLiteral("34T?")));
  // Matching is case-sensitive; FindFirst does not fold the key.
  EXPECT_FALSE(table.FindFirst(QStringLiteral("34t")));

  // Of the two 34DN rows the first one, which also has a three-digit office, is read.
  const AllocationRow* dn = table.FindFirst(QStringLiteral("34DN"));
  EXPECT_EQ(Office(dn, 2), QStringLiteral(u"İSTANBUL - FATİH"));
  EXPECT_EQ(Office(dn, 3), QStringLiteral(u"İSTANBUL - BÜYÜKÇEKMECE"));

  // A series with no office at all is still found; other indexes read as null.
  const AllocationRow* tzg = table.FindFirst(QStringLiteral("34TZG"));
  ASSERT_TRUE(tzg);
  // Indexes 0 and 5 lie just outside the valid 1 to 4 and must give null, not read beyond the
  // offices.
  for (int c = 0; c <= 5; ++c) EXPECT_FALSE(AllocationTable::Column(*tzg, c)) << c;
  EXPECT_EQ(Office(table.FindFirst(QStringLiteral("34A")), 4), QStringLiteral(u"İSTANBUL - GAYRETTEPE"));
}

TEST_F(AllocationTableTest, KeysAreValuesNeverSqlText) {
  // 34A is a stored key, so a quote that ended the string early, or a wildcard such as 34_ taken
  // as a pattern, would find a row here.
  for (const char* key : {"34A'", "34A' OR '1'='1", "' OR 1=1 --", "34%", "34_", "34A*"})
    EXPECT_FALSE(test::SharedTable().FindFirst(QString::fromUtf8(key))) << key;
}

// Enough rows, with keys repeated and interleaved, that a sort that is not
// stable (introsort leaves insertion sort behind above 16 elements) would
// move rows of one key past each other.
TEST_F(AllocationTableTest, EqualKeysKeepTheirStoredOrder) {
  constexpr int kKeys = 7;
  constexpr int kRowsPerKey = 40;
  std::vector<AllocationRow> rows;
  for (int n = 0; n < kRowsPerKey; ++n) {
    for (int k = 0; k < kKeys; ++k) {
      // Keys come in descending order, so every row has to move.
      const QString key = QStringLiteral("34") + QChar(u'G' - k);
      // The office holds the round number n, which records the order in which rows of one key were
      // stored. Within a round k = 0 gives 34G and k = 6 gives 34A.
      rows.push_back({key, {QString::number(n)}});
    }
  }
  const AllocationTable table(rows);

  // Fatal on purpose, since the loop below indexes Rows() up to 7 * 40 - 1 = 279.
  ASSERT_EQ(table.Rows().size(), rows.size());
  for (int k = 0; k < kKeys; ++k) {
    const QString key = QStringLiteral("34") + QChar(u'A' + k);
    EXPECT_EQ(Office(table.FindFirst(key), 1), QStringLiteral("0")) << key.toStdString();
    for (int n = 0; n < kRowsPerKey; ++n) {
      // After sorting, each key fills a block of 40 rows: k = 2, n = 3 is row 83, which must be
      // 34C with office "3".
      const AllocationRow& row = table.Rows()[static_cast<size_t>(k * kRowsPerKey + n)];
      ASSERT_EQ(row.seriesKey, key);
      ASSERT_EQ(row.offices[0], QString::number(n)) << key.toStdString();
    }
  }
}

TEST_F(AllocationTableTest, FirstRequestWritesTheFileOnceAndReadsIt) {
  DatabaseFile file(Dir());
  EXPECT_EQ(QFileInfo(file.Path()).fileName(), QStringLiteral(u"HarfGrubları.mdb"));
  EXPECT_EQ(QFileInfo(file.Path()).absolutePath(), QFileInfo(Dir()).absoluteFilePath());
  // The table uses the DatabaseFile when Table() is called, not here, so the file object has to
  // live at least that long.
  EmbeddedTable tables(LoadDatabaseResource(), &file);
  EXPECT_FALSE(QFile::exists(file.Path()));

  const Result<const AllocationTable*, DataError> first = tables.Table();
  ASSERT_TRUE(first);
  EXPECT_TRUE(tables.OpenedFromFile());
  EXPECT_TRUE(file.DbExtracted());
  EXPECT_EQ(test::FileBytes(file.Path()), LoadDatabaseResource());

  // A second request neither writes nor reopens: a file removed meanwhile stays removed.
  QFile::remove(file.Path());
  const Result<const AllocationTable*, DataError> second = tables.Table();
  ASSERT_TRUE(second);
  // The same pointer, not just equal rows: the first table is kept and handed out again.
  EXPECT_EQ(second.value(), first.value());
  EXPECT_FALSE(QFile::exists(file.Path()));
  EXPECT_TRUE(second.value()->FindFirst(QStringLiteral("34GMA")));

  EXPECT_TRUE(file.DeleteFile());  // nothing there: no failure
}

TEST_F(AllocationTableTest, LeftoverFileIsReplacedNeverRead) {
  DatabaseFile file(Dir());
  // A valid database with the same key but another office. Reading it would raise no error, so the
  // office name is what gives it away.
  std::vector<AllocationRow> other = {{QStringLiteral("34GMA"), {QStringLiteral(u"İSTANBUL - YANLIŞ")}}};
  ASSERT_TRUE(BuildAllocationDatabase(other, file.Path()));

  EmbeddedTable tables(LoadDatabaseResource(), &file);
  const Result<const AllocationTable*, DataError> table = tables.Table();
  ASSERT_TRUE(table);
  EXPECT_EQ(test::FileBytes(file.Path()), LoadDatabaseResource());
  EXPECT_EQ(Office(table.value()->FindFirst(QStringLiteral("34GMA")), 1), QStringLiteral(u"İSTANBUL - KAĞITHANE"));

  EXPECT_TRUE(file.DeleteFile());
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
    // Extraction is called directly because Table() falls back to memory and does not report this
    // error.
    EXPECT_TRUE(file.ExtractDatabase(LoadDatabaseResource()).error().Is(DataError::WriteFailed));
    EmbeddedTable tables(LoadDatabaseResource(), &file);
    const Result<const AllocationTable*, DataError> table = tables.Table();
    ASSERT_TRUE(table);
    EXPECT_FALSE(tables.OpenedFromFile());
    EXPECT_FALSE(file.DbExtracted());
    EXPECT_FALSE(QFile::exists(file.Path()));
    EXPECT_TRUE(table.value()->FindFirst(QStringLiteral("34GMA")));
  }
}

TEST_F(AllocationTableTest, DirectoryOrLinkAtTheNameIsNeverFollowed) {
  DatabaseFile file(Dir());
  // A directory stays; the table answers from memory.
  ASSERT_TRUE(QDir(Dir()).mkdir(DatabaseFile::FileName()));
  {
    EmbeddedTable tables(LoadDatabaseResource(), &file);
    const Result<const AllocationTable*, DataError> table = tables.Table();
    ASSERT_TRUE(table);
    EXPECT_FALSE(tables.OpenedFromFile());
    EXPECT_TRUE(QFileInfo(file.Path()).isDir());
    EXPECT_TRUE(table.value()->FindFirst(QStringLiteral("34AB")));
  }
  EXPECT_TRUE(file.DeleteFile().error().Is(DataError::RemoveFailed));
  EXPECT_TRUE(QFileInfo(file.Path()).isDir());
  // DeleteFile refuses directories, so the test frees the name itself before putting a link there.
  ASSERT_TRUE(QDir(Dir()).rmdir(DatabaseFile::FileName()));

  // A link is removed as itself; what it points to is untouched.
  const QString target = PathOf(QStringLiteral("target"));
  {
    // Leaving the block closes the QFile and flushes its buffer, so the bytes are on disk before
    // the link is made.
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("keep me");
  }
  ASSERT_TRUE(QFile::link(target, file.Path()));
  EmbeddedTable tables(LoadDatabaseResource(), &file);
  ASSERT_TRUE(tables.Table());
  EXPECT_TRUE(tables.OpenedFromFile());
  // A write through the link would have left the database image here.
  EXPECT_EQ(test::FileBytes(target), QByteArray("keep me"));
  EXPECT_FALSE(QFileInfo(file.Path()).isSymLink());
}

TEST_F(AllocationTableTest, BrokenImageFailsCleanlyEveryTime) {
  const QByteArray good = LoadDatabaseResource();
  QByteArray scrambled = good;
  // The first 100 bytes, the SQLite file header, stay intact, so the damage has to be noticed
  // further in. XOR with a non-zero value changes every byte it touches.
  for (qsizetype i = 100; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(scrambled[i] ^ 0x5A);
  const QByteArray images[] = {QByteArray(), QByteArray("not a database"), good.left(good.size() / 2),
                               good.left(4096), scrambled};
  for (const QByteArray& image : images) {
    EmbeddedTable tables(image);
    // The second attempt shows that a failure is not remembered as a usable table.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const Result<const AllocationTable*, DataError> table = tables.Table();
      ASSERT_FALSE(table) << image.size();
      EXPECT_FALSE(table.error().message.isEmpty());
    }
  }
  // An empty image has its own error code, apart from one that is present but unreadable.
  EXPECT_TRUE(EmbeddedTable(QByteArray()).Table().error().Is(DataError::MissingImage));
}

TEST(AllocationCsv, RejectsMalformedFiles) {
  // Each text breaks one rule, and `why` must occur in the message, so rewording an error in the
  // reader breaks this test. In the third case three commas make four cells, one short.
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
    const auto rows = ReadAllocationCsv(QByteArray(c.text));
    ASSERT_FALSE(rows) << c.text;
    EXPECT_TRUE(rows.error().Is(DataError::Malformed));
    EXPECT_TRUE(rows.error().message.contains(QLatin1String(c.why))) << rows.error().message.toStdString();
  }
  // CRLF line ends are accepted: a \r left in place would spoil the header and turn the last cell
  // into "y\r".
  const auto rows = ReadAllocationCsv("Plaka,2Rakam,3Rakam,4Rakam,5Rakam\r\n34A,x,,,y\r\n");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().offices[0], QStringLiteral("x"));
  // An empty cell becomes a null office, not an empty string.
  EXPECT_FALSE(rows->front().offices[1]);
  EXPECT_EQ(rows->front().offices[3], QStringLiteral("y"));
}

}  // namespace
}  // namespace korvalin

#include "app/WindowDatabase.h"

#include "TempDir.h"

#include "data/AllocationTable.h"

#include <QDir>

#include <gtest/gtest.h>

namespace korvalin::test {
namespace {

class WindowDatabaseTest : public TempDirTest {
protected:
  QStringList Files() const { return QDir(Dir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System); }
};

// A copy run from a build or a portable folder keeps the database file beside
// the executable while it runs, and removes it on close.
TEST_F(WindowDatabaseTest, ABuildCopyWritesTheFileAtTheFirstLookupAndRemovesItOnClose) {
  WindowDatabase database(Dir(), WindowDatabase::File::Kept);
  EXPECT_TRUE(Files().isEmpty());
  const Result<const AllocationTable*, DataError> table = database.Tables().Table();
  ASSERT_TRUE(table.ok());
  EXPECT_EQ((*table)->Rows().size(), 796u);
  EXPECT_EQ(Files(), QStringList{DatabaseFile::FileName()});
  EXPECT_TRUE(database.RemoveFile().ok());
  EXPECT_TRUE(Files().isEmpty());
}

// An installed copy answers from memory and never writes into its directory.
TEST_F(WindowDatabaseTest, AnInstalledCopyAnswersFromMemoryAndWritesNothing) {
  WindowDatabase database(Dir(), WindowDatabase::File::None);
  const Result<const AllocationTable*, DataError> table = database.Tables().Table();
  ASSERT_TRUE(table.ok());
  EXPECT_EQ((*table)->Rows().size(), 796u);
  EXPECT_TRUE(database.RemoveFile().ok());
  EXPECT_TRUE(Files().isEmpty());
}

}  // namespace
}  // namespace korvalin::test

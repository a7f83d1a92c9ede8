// The file calls behind the database file, the download and the marker file:
// what each answers when it cannot do its work.
#include "platform/FileSystem.h"

#include "TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

using test::TempDirTest;

// An absent or unreadable file gives the same empty result as an empty file, so the tests compare
// against content that is not empty.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FileSystemTest : public TempDirTest {
protected:
  // The failure's code, and a message that names the file it concerns.
  static void ExpectFailure(const Result<void>& result, FileError code, const QString& path) {
    // A failed ASSERT leaves only this helper, not the calling test; it keeps error() from being
    // read on a success.
    ASSERT_FALSE(result.ok());
    EXPECT_TRUE(result.error().Is(code)) << result.error().code;
    EXPECT_TRUE(result.error().message.contains(path)) << result.error().message.toStdString();
  }
};

TEST_F(FileSystemTest, WritesRemovesAndReplaces) {
  const QString file = PathOf(QStringLiteral(u"HarfGrubları.mdb"));
  const QString other = PathOf(QStringLiteral("other"));
  ASSERT_TRUE(fs::WriteNewFile(file, "image").ok());
  EXPECT_EQ(Contents(file), QByteArray("image"));
  ASSERT_TRUE(fs::WriteNewFile(other, "new").ok());

  // The first path is moved over the second: the target takes the new content and the source name
  // disappears.
  ASSERT_TRUE(fs::ReplaceFile(other, file).ok());
  EXPECT_EQ(Contents(file), QByteArray("new"));
  EXPECT_FALSE(fs::Exists(other));

  ASSERT_TRUE(fs::RemoveFile(file).ok());
  EXPECT_FALSE(fs::Exists(file));
  EXPECT_TRUE(fs::RemoveFile(file).ok()) << "nothing there counts as removed";
}

TEST_F(FileSystemTest, EachFailureHasItsCodeAndNamesTheFile) {
  const QString file = PathOf(QStringLiteral("file"));
  const QString folder = PathOf(QStringLiteral("folder"));
  ASSERT_TRUE(fs::WriteNewFile(file, "kept").ok());
  ASSERT_TRUE(QDir().mkdir(folder));

  ExpectFailure(fs::WriteNewFile(file, "other"), FileError::NotCreated, file);
  EXPECT_EQ(Contents(file), QByteArray("kept")) << "an existing file is never replaced";

  const QString missingFolder = PathOf(QStringLiteral("missing/file"));
  // The missing folder is not created on the way, and the message holds the full path that was
  // asked for.
  ExpectFailure(fs::WriteNewFile(missingFolder, "x"), FileError::NotCreated, missingFolder);

  // A folder at the path is a failure, unlike a path with nothing there, which counts as removed.
  ExpectFailure(fs::RemoveFile(folder), FileError::NotRemoved, folder);
  EXPECT_TRUE(fs::Exists(folder));

  // The source is absent, yet the message has to name the target. The target must outlive the
  // failed call: removing it before the move would lose "kept" here.
  ExpectFailure(fs::ReplaceFile(PathOf(QStringLiteral("absent")), file), FileError::NotReplaced, file);
  EXPECT_EQ(Contents(file), QByteArray("kept"));
}

#ifndef Q_OS_WIN
TEST_F(FileSystemTest, ALinkIsNeverFollowed) {
  const QString target = PathOf(QStringLiteral("target"));
  const QString link = PathOf(QStringLiteral("link"));
  ASSERT_TRUE(fs::WriteNewFile(target, "target").ok());
  ASSERT_TRUE(QFile::link(target, link));

  // An ordinary open for writing would follow the link and overwrite the target, so a name taken
  // by a link is refused like one taken by a file.
  ExpectFailure(fs::WriteNewFile(link, "planted"), FileError::NotCreated, link);
  EXPECT_EQ(Contents(target), QByteArray("target"));

  ASSERT_TRUE(fs::RemoveFile(link).ok());
  EXPECT_FALSE(fs::Exists(link));
  EXPECT_EQ(Contents(target), QByteArray("target")) << "the link goes, never what it points to";
}
#else
// Under Wine a Unix symbolic link looks like an ordinary file to every Win32
// call. scripts/windows-test plants one, KORVALIN_WINE_LINK, pointing to a
// file that holds "target".
TEST_F(FileSystemTest, AUnixLinkUnderWineIsNeverFollowed) {
  const QString link = qEnvironmentVariable("KORVALIN_WINE_LINK");
  if (link.isEmpty()) GTEST_SKIP() << "no Unix link planted (scripts/windows-test plants one under Wine)";
  const QString target = qEnvironmentVariable("KORVALIN_WINE_LINK_TARGET");
  // Confirms that the target can be read beforehand; otherwise the later comparisons would not
  // show whether the calls touched it.
  ASSERT_EQ(Contents(target), QByteArray("target"));

  ExpectFailure(fs::WriteNewFile(link, "planted"), FileError::NotCreated, link);
  // Here the link is the source and the message must name it, whereas for an absent source it must
  // name the target.
  ExpectFailure(fs::ReplaceFile(link, PathOf(QStringLiteral("moved"))), FileError::NotReplaced, link);
  EXPECT_FALSE(fs::Exists(PathOf(QStringLiteral("moved"))));
  EXPECT_EQ(Contents(target), QByteArray("target")) << "neither written through nor moved";

  // Removal comes last because the calls above need the link. It also uses the link up, so another
  // run needs it planted again.
  ASSERT_TRUE(fs::RemoveFile(link).ok());
  EXPECT_FALSE(fs::Exists(link));
  EXPECT_EQ(Contents(target), QByteArray("target")) << "the link goes, never what it points to";
}
#endif

}  // namespace
}  // namespace korvalin

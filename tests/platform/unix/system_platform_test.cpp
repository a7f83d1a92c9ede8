// The system-information finder and the program start of Unix.
#include "platform/ProcessStarter.h"
#include "platform/unix/KnownProgramFinder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

// Returns void because ASSERT_TRUE leaves the function with a plain return; a failed open ends
// only this helper, not the calling test.
void WriteFile(const QString& path, const QByteArray& content, bool executable) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
  file.close();
  // Adds the owner's execute bit to the rights the file already has, so it stays readable and
  // writable.
  if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
}

class KnownProgramFinderTest : public ::testing::Test {
protected:
  // A fatal failure here keeps the test body from running without a directory.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  QTemporaryDir dir;
};

// "first" leads the list but is not executable, so it is passed over; "second" and "third" both
// qualify, and the order of the list decides for "second".
TEST_F(KnownProgramFinderTest, FindsTheFirstInstalledProgramOfTheList) {
  WriteFile(dir.filePath(QStringLiteral("second")), "#!/bin/sh\n", true);
  WriteFile(dir.filePath(QStringLiteral("third")), "#!/bin/sh\n", true);
  WriteFile(dir.filePath(QStringLiteral("first")), "not executable", false);
  KnownProgramFinder finder({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}, {dir.path()});

  const Result<QString, SystemInfoError> program = finder.Find();
  ASSERT_TRUE(program.ok());
  EXPECT_EQ(*program, dir.filePath(QStringLiteral("second")));
}

TEST_F(KnownProgramFinderTest, FindsNothingWithoutAnInstalledProgram) {
  KnownProgramFinder finder({QStringLiteral("no-such-tool")}, {dir.path()});
  const Result<QString, SystemInfoError> program = finder.Find();
  ASSERT_FALSE(program.ok());
  // The failure has to be NotFound; another error code would not do.
  EXPECT_TRUE(program.error().Is(SystemInfoError::NotFound));
}

TEST(SystemInfoPrograms, AreAShortOrderedList) {
  const QStringList programs = KnownProgramFinder::SystemInfoPrograms();
  ASSERT_FALSE(programs.isEmpty());
  EXPECT_EQ(programs.first(), QStringLiteral("hardinfo2"));
}

class DetachedProcessStarterTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // A program that leaves a file with its arguments behind.
  QString WriteProgram(const QString& name) {
    const QString path = dir.filePath(name);
    // The script writes its arguments, joined by blanks and closed by a newline, to the marker
    // file. Without arguments the file holds just "\n". The marker path is quoted for the shell in
    // case the directory name contains blanks.
    WriteFile(path, "#!/bin/sh\necho \"$@\" > \"" + Marker().toLocal8Bit() + "\"\n", true);
    return path;
  }
  QString Marker() const { return dir.filePath(QStringLiteral("ran.txt")); }
  // The program runs detached, so its trace is polled for up to ten seconds. The size is tested
  // rather than the existence, because the shell creates the file empty before echo fills it.
  // After a timeout the caller gets whatever is there, possibly nothing.
  QByteArray WaitForMarker() {
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFile(Marker()).size() > 0; }, 10000));
    QFile file(Marker());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir;
  DetachedProcessStarter starter;
};

TEST_F(DetachedProcessStarterTest, StartsAPathWithBlanksWhole) {
  const QString program = WriteProgram(QStringLiteral("system info"));
  ASSERT_TRUE(starter.Start(program, ShowCommand::Normal));
  // A bare newline proves that "info" was not split off as an argument.
  EXPECT_EQ(WaitForMarker(), "\n");
}

TEST_F(DetachedProcessStarterTest, SplitsACommandLine) {
  const QString program = WriteProgram(QStringLiteral("tool"));
  ASSERT_TRUE(starter.Start(program + QStringLiteral(" --report \"two words\""), ShowCommand::Normal));
  // The quotes are gone from the output, so they were taken as grouping and not handed on to the
  // program.
  EXPECT_EQ(WaitForMarker(), "--report two words\n");
}

TEST_F(DetachedProcessStarterTest, FailsForNothingToStart) {
  EXPECT_FALSE(starter.Start(QString(), ShowCommand::Normal));
  EXPECT_FALSE(starter.Start(QStringLiteral("   "), ShowCommand::Normal));
  EXPECT_FALSE(starter.Start(dir.filePath(QStringLiteral("missing")), ShowCommand::Normal));
  WriteFile(dir.filePath(QStringLiteral("plain")), "x", false);
  // This file exists, unlike "missing", but lacks the execute bit; Start has to report that as a
  // failure too.
  EXPECT_FALSE(starter.Start(dir.filePath(QStringLiteral("plain")), ShowCommand::Normal));
}

}  // namespace
}  // namespace korvalin

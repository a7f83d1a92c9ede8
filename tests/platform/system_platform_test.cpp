// The real registry view, file test and program start of this platform.
#include "platform/FileProbe.h"
#include "platform/ProcessStarter.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

const QString kSystemInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kToolsLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");

// A failed ASSERT returns from this helper, not from the calling test. The execute right is added
// to the rights the file already has, so files written without it differ from programs in that
// right alone.
void WriteFile(const QString& path, const QByteArray& content, bool executable) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
  file.close();
  if (executable) file.setPermissions(file.permissions() | QFile::ExeOwner);
}

// The registry is built from a list of program names and a list of folders to search, so each test
// decides what is installed by what it writes into dir.
class SystemRegistryTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // Reads a value the way the launcher does.
  RegistryStatus Read(SystemRegistry& registry, const QString& key, const QString& name,
                      QByteArray& data, qsizetype capacity = 1024) {
    RegistryKey handle = 0;
    const RegistryStatus opened = registry.OpenKey(kLocalMachine, key, 0, kKeyRead, handle);
    // A key that does not open and a value that cannot be read both reach the test as a plain
    // status, so a test using Read cannot tell which step gave it.
    if (opened != RegistryStatus::Success) return opened;
    quint32 type = 0;
    const RegistryStatus read = registry.QueryValue(handle, name, type, data, capacity);
    // The handle is closed before the outcome is looked at, so a failed query does not leave it
    // open.
    EXPECT_EQ(registry.CloseKey(handle), RegistryStatus::Success);
    if (read == RegistryStatus::Success) {
      EXPECT_EQ(type, kRegSz);
    }
    return read;
  }

  // Each test has its own folder, which QTemporaryDir removes together with its files.
  QTemporaryDir dir;
};

TEST_F(SystemRegistryTest, PathNamesTheFirstInstalledProgramOfTheList) {
  WriteFile(dir.filePath(QStringLiteral("second")), "#!/bin/sh\n", true);
  WriteFile(dir.filePath(QStringLiteral("third")), "#!/bin/sh\n", true);
  // This name leads the list but lacks the execute right, so it is passed over; "second" then wins
  // over "third" by its place in the list.
  WriteFile(dir.filePath(QStringLiteral("first")), "not executable", false);
  SystemRegistry registry({QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")},
                          {dir.path()});

  QByteArray data;
  ASSERT_EQ(Read(registry, kSystemInfoKey, QStringLiteral("PATH"), data), RegistryStatus::Success);
  // The value is the path in the local 8-bit encoding, and its terminating zero is part of the
  // data.
  EXPECT_EQ(data, dir.filePath(QStringLiteral("second")).toLocal8Bit() + '\0');
}

TEST_F(SystemRegistryTest, PathIsAbsentWithoutAnInstalledProgram) {
  SystemRegistry registry({QStringLiteral("no-such-tool")}, {dir.path()});
  QByteArray data;
  EXPECT_EQ(Read(registry, kSystemInfoKey, QStringLiteral("PATH"), data), RegistryStatus::FileNotFound);
}

TEST_F(SystemRegistryTest, PathLongerThanTheBufferIsMoreData) {
  WriteFile(dir.filePath(QStringLiteral("tool")), "#!/bin/sh\n", true);
  SystemRegistry registry({QStringLiteral("tool")}, {dir.path()});
  QByteArray data;
  // Four bytes cannot hold an absolute path ending in "/tool" plus its zero.
  EXPECT_EQ(Read(registry, kSystemInfoKey, QStringLiteral("PATH"), data, 4), RegistryStatus::MoreData);
}

TEST_F(SystemRegistryTest, ToolsLocationIsAlwaysAbsent) {
  // The program is there and executable, which would be enough for PATH under the other key; here
  // it changes nothing.
  WriteFile(dir.filePath(QStringLiteral("MSINFO32.EXE")), "#!/bin/sh\n", true);
  SystemRegistry registry({QStringLiteral("MSINFO32.EXE")}, {dir.path()});
  QByteArray data;
  EXPECT_EQ(Read(registry, kToolsLocationKey, QStringLiteral("MSINFO"), data),
            RegistryStatus::FileNotFound);
}

TEST_F(SystemRegistryTest, RefusesWriteRightsAndUnknownKeys) {
  SystemRegistry registry({}, {dir.path()});
  RegistryKey handle = 0;
  // The key is one that opens with kKeyRead, so the refusal comes from the rights asked for.
  EXPECT_EQ(registry.OpenKey(kLocalMachine, kSystemInfoKey, 0, 0x2003F, handle),
            RegistryStatus::AccessDenied);
  EXPECT_EQ(registry.OpenKey(kLocalMachine, QStringLiteral("SOFTWARE\\Other"), 0, kKeyRead, handle),
            RegistryStatus::FileNotFound);
  // The path is known but the root is another one; both have to match.
  EXPECT_EQ(registry.OpenKey(0x80000001, kSystemInfoKey, 0, kKeyRead, handle),
            RegistryStatus::FileNotFound);
  EXPECT_EQ(registry.CloseKey(12345), RegistryStatus::InvalidHandle);
}

TEST(SystemInfoPrograms, AreAShortOrderedList) {
  const QStringList programs = SystemRegistry::SystemInfoPrograms();
  ASSERT_FALSE(programs.isEmpty());
  // Order matters, as PATH names the first program of the list that is installed.
  EXPECT_EQ(programs.first(), QStringLiteral("hardinfo2"));
}

// A plain file is found by its exact name, also when the slash before it is doubled. The same name
// in lower case, a dot file, a folder, a missing file and an empty path all give false.
TEST(LocalFileProbe, FindsOnlyPlainVisibleFiles) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  WriteFile(dir.filePath(QStringLiteral("MSINFO32.EXE")), "x", false);
  WriteFile(dir.filePath(QStringLiteral(".hidden")), "x", false);
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  LocalFileProbe probe;

  EXPECT_TRUE(probe.PlainFileExists(dir.filePath(QStringLiteral("MSINFO32.EXE"))));
  EXPECT_TRUE(probe.PlainFileExists(dir.path() + QStringLiteral("//MSINFO32.EXE")));
  EXPECT_FALSE(probe.PlainFileExists(dir.filePath(QStringLiteral("msinfo32.exe"))));
  EXPECT_FALSE(probe.PlainFileExists(dir.filePath(QStringLiteral(".hidden"))));
  EXPECT_FALSE(probe.PlainFileExists(dir.filePath(QStringLiteral("folder"))));
  EXPECT_FALSE(probe.PlainFileExists(dir.filePath(QStringLiteral("missing"))));
  EXPECT_FALSE(probe.PlainFileExists(QString()));
}

class DetachedProcessStarterTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // A program that leaves a file with its arguments behind.
  QString WriteProgram(const QString& name) {
    const QString path = dir.filePath(name);
    // The script's echo joins its arguments with single blanks and adds a newline, so the marker
    // is never empty once written, even without arguments. The quotes around the marker path keep
    // a blank in it from splitting the redirection.
    WriteFile(path, "#!/bin/sh\necho \"$@\" > \"" + Marker().toLocal8Bit() + "\"\n", true);
    return path;
  }
  QString Marker() const { return dir.filePath(QStringLiteral("ran.txt")); }
  QByteArray WaitForMarker() {
    // The program runs detached, so its file is the only sign that it ran. The size is tested
    // rather than existence because the shell creates the file before echo writes to it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QFile(Marker()).size() > 0; }, 10000));
    QFile file(Marker());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir dir;
  DetachedProcessStarter starter;
};

TEST_F(DetachedProcessStarterTest, StartsAPathWithBlanksWhole) {
  const QString program = WriteProgram(QStringLiteral("system info"));
  // The path holds a blank and no quotes, so it has to be taken as one program; split at the
  // blank, it would name a program ending in "system" with the argument "info". The marker then
  // holds only echo's newline, which shows that no argument was passed.
  ASSERT_TRUE(starter.Start(program, ShowCommand::Normal));
  EXPECT_EQ(WaitForMarker(), "\n");
}

TEST_F(DetachedProcessStarterTest, SplitsACommandLine) {
  const QString program = WriteProgram(QStringLiteral("tool"));
  // The quotes group "two words" into one argument and are dropped, so the script gets --report
  // and two words.
  ASSERT_TRUE(starter.Start(program + QStringLiteral(" --report \"two words\""), ShowCommand::Normal));
  EXPECT_EQ(WaitForMarker(), "--report two words\n");
}

TEST_F(DetachedProcessStarterTest, FailsForNothingToStart) {
  EXPECT_FALSE(starter.Start(QString(), ShowCommand::Normal));
  EXPECT_FALSE(starter.Start(QStringLiteral("   "), ShowCommand::Normal));
  EXPECT_FALSE(starter.Start(dir.filePath(QStringLiteral("missing")), ShowCommand::Normal));
  // This file exists but has no execute right, so being present is not enough for a start.
  WriteFile(dir.filePath(QStringLiteral("plain")), "x", false);
  EXPECT_FALSE(starter.Start(dir.filePath(QStringLiteral("plain")), ShowCommand::Normal));
}

}  // namespace
}  // namespace korvalin

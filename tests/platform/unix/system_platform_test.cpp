// The system-information finder and the program start of Unix.
#include "platform/ProcessStarter.h"
#include "platform/Processors.h"
#include "platform/unix/CgroupCpuLimit.h"
#include "platform/unix/KnownProgramFinder.h"

#include <map>
#include <sched.h>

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

// The processors a cgroup's CPU quota allows, from the files of version 2
// and version 1, the tightest of a group and those above it.
TEST(CgroupCpuLimitTest, ReadsTheTightestQuotaOfTheGroupsAbove) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    std::optional<std::size_t> limit;
  };
  const std::string v2 = "0::/system.slice/korvalin-sunucu.service\n";
  const Case cases[] = {
      {"no quota", {{"/proc/self/cgroup", v2}, {"/sys/fs/cgroup/system.slice/korvalin-sunucu.service/cpu.max", "max 100000\n"}},
       std::nullopt},
      {"two processors", {{"/proc/self/cgroup", v2}, {"/sys/fs/cgroup/system.slice/korvalin-sunucu.service/cpu.max", "200000 100000\n"}},
       2},
      {"a part of one, rounded up", {{"/proc/self/cgroup", v2}, {"/sys/fs/cgroup/system.slice/korvalin-sunucu.service/cpu.max", "50000 100000"}},
       1},
      {"one and a half", {{"/proc/self/cgroup", v2}, {"/sys/fs/cgroup/system.slice/korvalin-sunucu.service/cpu.max", "150000 100000"}},
       2},
      {"the group above is tighter",
       {{"/proc/self/cgroup", v2},
        {"/sys/fs/cgroup/system.slice/korvalin-sunucu.service/cpu.max", "400000 100000"},
        {"/sys/fs/cgroup/system.slice/cpu.max", "300000 100000"}},
       3},
      {"version 1", {{"/proc/self/cgroup", "4:cpu,cpuacct:/docker/x\n3:memory:/docker/x\n"},
                     {"/sys/fs/cgroup/cpu,cpuacct/docker/x/cpu.cfs_quota_us", "300000\n"},
                     {"/sys/fs/cgroup/cpu,cpuacct/docker/x/cpu.cfs_period_us", "100000\n"}},
       3},
      {"version 1 without a quota", {{"/proc/self/cgroup", "4:cpu,cpuacct:/\n"},
                                     {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_quota_us", "-1\n"},
                                     {"/sys/fs/cgroup/cpu,cpuacct/cpu.cfs_period_us", "100000\n"}},
       std::nullopt},
      {"no cgroup file", {}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = [&c](const std::string& path) -> std::optional<std::string> {
      const auto file = c.files.find(path);
      if (file == c.files.end()) return std::nullopt;
      return file->second;
    };
    EXPECT_EQ(CgroupCpuLimit(read), c.limit);
  }
}

TEST(UsableProcessorsTest, FollowsTheAffinity) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof(all), &all), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  ASSERT_EQ(sched_setaffinity(0, sizeof(one), &one), 0);
  const std::size_t usable = UsableProcessors();
  sched_setaffinity(0, sizeof(all), &all);
  EXPECT_EQ(usable, 1u);
}

}  // namespace
}  // namespace korvalin

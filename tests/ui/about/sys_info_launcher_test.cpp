#include "ui/about/SysInfoLauncher.h"

#include "PlatformFakes.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace korvalin {
namespace {

using namespace korvalin::test;

const QString kSystemInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kToolsLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

QByteArray Bytes(const char* text, qsizetype size) { return QByteArray(text, size); }

StoredValue Text(const QByteArray& withoutZero) { return {kRegSz, withoutZero + '\0'}; }

class LauncherTest : public ::testing::Test {
protected:
  FakeRegistry registry;
  FakeFileProbe files;
  FakeProcessStarter starter;
  FakeMessageBox messages;
  SysInfoLauncher launcher{registry, files, starter, messages};
};

// ---- GetKeyValue ---------------------------------------------------------

struct ReadCase {
  const char* name;
  StoredValue value;
  KeyValueResult result;
  QString text;  // KeyVal afterwards; it holds "before" on the way in
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class GetKeyValueTest : public LauncherTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(GetKeyValueTest, TurnsTheValueIntoText) {
  const ReadCase& c = GetParam();
  registry.Set(QStringLiteral("K"), QStringLiteral("V"), c.value);
  QString text = QStringLiteral("before");

  EXPECT_EQ(launcher.GetKeyValue(kLocalMachine, QStringLiteral("K"), QStringLiteral("V"), text), c.result);
  EXPECT_EQ(text, c.text);
  EXPECT_EQ(registry.OpenHandles(), 0) << "the key is closed on every way out";
}

const QByteArray kFullBuffer(1024, 'x');

INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    ::testing::Values(
        ReadCase{"TextDropsItsTerminatingZero", Text("C:\\Tools\\msinfo32.exe"), KeyValueResult::Read,
                 QStringLiteral("C:\\Tools\\msinfo32.exe")},
        ReadCase{"TextWithoutZeroKeepsItsLastCharacter", {kRegSz, "abc"}, KeyValueResult::Read,
                 QStringLiteral("abc")},
        ReadCase{"TextWithTwoZerosKeepsOne", {kRegSz, Bytes("abc\0\0", 5)}, KeyValueResult::Read,
                 QStringLiteral("abc") + QChar(0)},
        ReadCase{"TextOfOnlyAZeroIsEmpty", {kRegSz, Bytes("\0", 1)}, KeyValueResult::Read, QString()},
        ReadCase{"TextInTheLocalEncoding", Text(QStringLiteral("/opt/araçlar/bilgi").toLocal8Bit()), KeyValueResult::Read,
                 QStringLiteral("/opt/araçlar/bilgi")},
        ReadCase{"TextFillingTheBuffer", {kRegSz, kFullBuffer}, KeyValueResult::Read,
                 QString(1024, QLatin1Char('x'))},
        ReadCase{"TextOneByteTooLongFails", {kRegSz, kFullBuffer + 'x'}, KeyValueResult::Failed,
                 QString()},
        ReadCase{"DoubleWordThirty", {kRegDword, Bytes("\x1E\0\0\0", 4)}, KeyValueResult::Read,
                 QStringLiteral("&h00001E")},
        ReadCase{"DoubleWordWithAllBytesSet", {kRegDword, Bytes("\x78\x56\x34\x12", 4)},
                 KeyValueResult::Read, QStringLiteral("&h12345678")},
        ReadCase{"DoubleWordZero", {kRegDword, Bytes("\0\0\0\0", 4)}, KeyValueResult::Read,
                 QStringLiteral("&h000000")},
        ReadCase{"DoubleWordHighByteSet", {kRegDword, Bytes("\x01\0\0\xAB", 4)}, KeyValueResult::Read,
                 QStringLiteral("&hAB000001")},
        ReadCase{"ExpandableTextLeavesTheCallersText", StoredValue{kRegExpandSz, QByteArray("%SystemRoot%\\x.exe") + '\0'}, KeyValueResult::Read,
                 QStringLiteral("before")},
        ReadCase{"BinaryLeavesTheCallersText", {kRegBinary, "\x01\x02"}, KeyValueResult::Read,
                 QStringLiteral("before")},
        ReadCase{"NoDataIsItsOwnOutcomeAndLeavesTheText", {kRegSz, QByteArray()}, KeyValueResult::NoData,
                 QStringLiteral("before")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, OpensTheKeyForReadingOnly) {
  // The user may read the key but not change it.
  registry.AddKey(QStringLiteral("K"), kKeyRead);
  registry.Set(QStringLiteral("K"), QStringLiteral("V"), Text("x"));
  QString text;

  EXPECT_EQ(launcher.GetKeyValue(kLocalMachine, QStringLiteral("K"), QStringLiteral("V"), text),
            KeyValueResult::Read);
  ASSERT_EQ(registry.opens.size(), 1u);
  EXPECT_EQ(registry.opens[0].root, kLocalMachine);
  EXPECT_EQ(registry.opens[0].key, QStringLiteral("K"));
  EXPECT_EQ(registry.opens[0].options, 0u);
  EXPECT_EQ(registry.opens[0].access, 0x20019u);
}

TEST_F(LauncherTest, MissingKeyOrValueEmptiesTheText) {
  registry.AddKey(QStringLiteral("K"));
  QString text = QStringLiteral("before");
  EXPECT_EQ(launcher.GetKeyValue(kLocalMachine, QStringLiteral("K"), QStringLiteral("V"), text),
            KeyValueResult::Failed);
  EXPECT_EQ(text, QString());

  text = QStringLiteral("before");
  EXPECT_EQ(launcher.GetKeyValue(kLocalMachine, QStringLiteral("Nowhere"), QStringLiteral("V"), text),
            KeyValueResult::Failed);
  EXPECT_EQ(text, QString());
  EXPECT_EQ(registry.OpenHandles(), 0);
}

TEST_F(LauncherTest, KeyWithoutReadRightsFails) {
  registry.AddKey(QStringLiteral("K"), /*rights=*/0);
  registry.Set(QStringLiteral("K"), QStringLiteral("V"), Text("x"));
  QString text = QStringLiteral("before");
  EXPECT_EQ(launcher.GetKeyValue(kLocalMachine, QStringLiteral("K"), QStringLiteral("V"), text),
            KeyValueResult::Failed);
  EXPECT_EQ(text, QString());
}

// ---- StartSysInfo --------------------------------------------------------

struct LaunchCase {
  const char* name;
  std::optional<StoredValue> path;      // "PATH" of the first key
  std::optional<StoredValue> location;  // "MSINFO" of the second key
  QStringList files;                    // plain files that exist
  QStringList startable;                // command texts that start
  QStringList starts;                   // command texts tried, in order
  bool message;                         // the unavailable message shown once
  bool secondLookup;                    // the second key was opened
};

void PrintTo(const LaunchCase& c, std::ostream* os) { *os << c.name; }

class StartSysInfoTest : public LauncherTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(StartSysInfoTest, StartsTheToolOrSaysItIsUnavailable) {
  const LaunchCase& c = GetParam();
  registry.AddKey(kSystemInfoKey);
  registry.AddKey(kToolsLocationKey);
  if (c.path) registry.Set(kSystemInfoKey, QStringLiteral("PATH"), *c.path);
  if (c.location) registry.Set(kToolsLocationKey, QStringLiteral("MSINFO"), *c.location);
  files.files = c.files;
  starter.startable = c.startable;

  launcher.StartSysInfo();

  QStringList started;
  for (const auto& [command, show] : starter.starts) {
    started << command;
    EXPECT_EQ(show, ShowCommand::Normal);
  }
  EXPECT_EQ(started, c.starts);
  if (c.message) {
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].prompt, kUnavailable);
    EXPECT_EQ(messages.shown[0].title, QStringLiteral("Korvalin"));
  } else {
    EXPECT_TRUE(messages.shown.empty());
  }
  bool second = false;
  for (const auto& open : registry.opens) second |= open.key == kToolsLocationKey;
  EXPECT_EQ(second, c.secondLookup);
  EXPECT_EQ(registry.OpenHandles(), 0);
}

const QString kTool = QStringLiteral("/usr/bin/hardinfo");
const QString kToolDir = QStringLiteral("/opt/msinfo");
// The launcher joins with the platform's separator ("\\" on Windows).
const QString kToolInDir = kToolDir + QDir::separator() + QStringLiteral("MSINFO32.EXE");
const QString kToolAfterSeparator = kToolDir + QStringLiteral("/") + QDir::separator() + QStringLiteral("MSINFO32.EXE");

INSTANTIATE_TEST_SUITE_P(
    Cases, StartSysInfoTest,
    ::testing::Values(
        LaunchCase{"PathStartsWithNormalFocus", Text(kTool.toLocal8Bit()), std::nullopt, {}, {kTool},
                   {kTool}, false, false},
        LaunchCase{"PathWinsOverLocation", Text(kTool.toLocal8Bit()), Text(kToolDir.toLocal8Bit()),
                   {kToolInDir}, {kTool, kToolInDir}, {kTool}, false, false},
        LaunchCase{"PathThatDoesNotStartShowsTheMessageOnly", Text("/nowhere/tool"),
                   Text(kToolDir.toLocal8Bit()), {kToolInDir}, {kToolInDir}, {QStringLiteral("/nowhere/tool")},
                   true, false},
        LaunchCase{"LocationWithTheProgramStartsIt", std::nullopt, Text(kToolDir.toLocal8Bit()),
                   {kToolInDir}, {kToolInDir}, {kToolInDir}, false, true},
        LaunchCase{"SeparatorIsAddedEvenAfterOne", std::nullopt, Text("/opt/msinfo/"),
                   {kToolAfterSeparator}, {kToolAfterSeparator}, {kToolAfterSeparator}, false, true},
        LaunchCase{"LocationWithoutTheProgram", std::nullopt, Text(kToolDir.toLocal8Bit()), {},
                   {kToolInDir}, {}, true, true},
        LaunchCase{"LocationProgramThatDoesNotStart", std::nullopt, Text(kToolDir.toLocal8Bit()),
                   {kToolInDir}, {}, {kToolInDir}, true, true},
        LaunchCase{"NeitherValue", std::nullopt, std::nullopt, {}, {}, {}, true, true},
        LaunchCase{"EmptyPathShowsTheMessageAtOnce", StoredValue{kRegSz, QByteArray()},
                   Text(kToolDir.toLocal8Bit()), {kToolInDir}, {kToolInDir}, {}, true, false},
        LaunchCase{"ExpandablePathStartsNothingUsable", StoredValue{kRegExpandSz, "/usr/bin/x\0"},
                   Text(kToolDir.toLocal8Bit()), {kToolInDir}, {kToolInDir}, {QString()}, true, false},
        LaunchCase{"PathTooLongTriesTheLocation", StoredValue{kRegSz, QByteArray(1025, 'a')},
                   Text(kToolDir.toLocal8Bit()), {kToolInDir}, {kToolInDir}, {kToolInDir}, false, true},
        LaunchCase{"EmptyLocationShowsTheMessage", std::nullopt, StoredValue{kRegSz, QByteArray()},
                   {}, {}, {}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, EachClickReadsTheRegistryAfresh) {
  registry.AddKey(kSystemInfoKey);
  registry.AddKey(kToolsLocationKey);
  starter.startable = {kTool};
  launcher.StartSysInfo();
  EXPECT_EQ(messages.shown.size(), 1u);

  registry.Set(kSystemInfoKey, QStringLiteral("PATH"), Text(kTool.toLocal8Bit()));
  launcher.StartSysInfo();
  EXPECT_EQ(messages.shown.size(), 1u);
  ASSERT_EQ(starter.starts.size(), 1u);
  EXPECT_EQ(starter.starts[0].first, kTool);
}

}  // namespace
}  // namespace korvalin

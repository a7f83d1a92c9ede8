// The launcher over the Windows registry finder: how the registry values are
// read, which program starts and when the user is told there is none.
#include "platform/win/RegistryFinder.h"
#include "ui/about/SysInfoLauncher.h"

#include "FakeRegistry.h"
#include "PlatformFakes.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace korvalin {
namespace {

using namespace korvalin::test;

// Two layers run on the same objects: the finder alone, which turns one stored value into text or
// an error, and the launcher above it, which picks a command and starts it. A test fills the fake
// registry, file probe and process starter, makes its calls, then reads back what the fakes
// recorded. The kind of error links the layers: a failed read sends the launcher on to the second
// key, while a value without data ends the search with the message. Several tests also count open
// handles, so a key left open shows up.
const QString kSystemInfoKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
const QString kToolsLocationKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

// The size is passed because a QByteArray built from a bare char pointer ends at the first zero:
// "abc\0\0" would give 3 bytes instead of 5.
QByteArray Bytes(const char* text, qsizetype size) { return QByteArray(text, size); }

// Adds the zero that registry text normally ends with, so Text("x") holds 2 bytes. Cases that need
// it missing or doubled build their StoredValue directly.
StoredValue Text(const QByteArray& withoutZero) { return {kRegSz, withoutZero + '\0'}; }

// GoogleTest builds a new fixture for each test, so no stored value or recorded call carries over.
// Members are built in the order they are declared: the fakes must stay above the finder, and the
// finder above the launcher that takes it.
class LauncherTest : public ::testing::Test {
protected:
  FakeRegistry registry;
  FakeFileProbe files;
  FakeProcessStarter starter;
  FakeMessageBox messages;
  RegistryFinder finder{registry, files};
  SysInfoLauncher launcher{finder, starter, messages};
};

// ---- GetKeyValue ---------------------------------------------------------

struct ReadCase {
  const char* name;
  StoredValue value;
  std::optional<KeyValueError> error;  // nothing: read
  QString text;                        // the text read
};

// GoogleTest finds this by argument type and prints the case name in a failure; without it the
// message would show the raw bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class GetKeyValueTest : public LauncherTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(GetKeyValueTest, TurnsTheValueIntoText) {
  const ReadCase& c = GetParam();
  // No AddKey comes first, so these cases rely on Set alone making the key readable.
  registry.Set(QStringLiteral("K"), QStringLiteral("V"), c.value);
  const Result<QString, KeyValueError> text = finder.GetKeyValue(kLocalMachine, QStringLiteral("K"), QStringLiteral("V"));
  // A failed ASSERT leaves the test body, so neither the error nor the text is taken from a result
  // of the other kind.
  if (c.error) {
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().code, *c.error);
  } else {
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, c.text);
  }
  EXPECT_EQ(registry.OpenHandles(), 0) << "the key is closed on every way out";
}

// Exactly the longest value that is read. It has no closing zero, so all 1024 characters must come
// back; one more byte, 1025, fails.
const QByteArray kFullBuffer(1024, 'x');

// One closing zero is dropped, not more: 5 bytes of "abc\0\0" give 4 characters. A double word is
// stored lowest byte first and written in hex with at least six digits: 1E 00 00 00 gives
// &h00001E, while 78 56 34 12 gives &h12345678. Expandable and binary values count as read, with
// empty text. A single zero is also empty text, but zero bytes of data give NoData, a difference
// the launcher acts on.
INSTANTIATE_TEST_SUITE_P(
    Values, GetKeyValueTest,
    ::testing::Values(
        ReadCase{"TextDropsItsTerminatingZero", Text("C:\\Tools\\msinfo32.exe"), std::nullopt,
                 QStringLiteral("C:\\Tools\\msinfo32.exe")},
        ReadCase{"TextWithoutZeroKeepsItsLastCharacter", {kRegSz, "abc"}, std::nullopt,
                 QStringLiteral("abc")},
        ReadCase{"TextWithTwoZerosKeepsOne", {kRegSz, Bytes("abc\0\0", 5)}, std::nullopt,
                 QStringLiteral("abc") + QChar(0)},
        ReadCase{"TextOfOnlyAZeroIsEmpty", {kRegSz, Bytes("\0", 1)}, std::nullopt, QString()},
        ReadCase{"TextInTheLocalEncoding", Text(QStringLiteral("/opt/araçlar/bilgi").toLocal8Bit()), std::nullopt,
                 QStringLiteral("/opt/araçlar/bilgi")},
        ReadCase{"TextFillingTheBuffer", {kRegSz, kFullBuffer}, std::nullopt,
                 QString(1024, QLatin1Char('x'))},
        ReadCase{"TextOneByteTooLongFails", {kRegSz, kFullBuffer + 'x'}, KeyValueError::Failed,
                 QString()},
        ReadCase{"DoubleWordThirty", {kRegDword, Bytes("\x1E\0\0\0", 4)}, std::nullopt,
                 QStringLiteral("&h00001E")},
        ReadCase{"DoubleWordWithAllBytesSet", {kRegDword, Bytes("\x78\x56\x34\x12", 4)},
                 std::nullopt, QStringLiteral("&h12345678")},
        ReadCase{"DoubleWordZero", {kRegDword, Bytes("\0\0\0\0", 4)}, std::nullopt,
                 QStringLiteral("&h000000")},
        ReadCase{"DoubleWordHighByteSet", {kRegDword, Bytes("\x01\0\0\xAB", 4)}, std::nullopt,
                 QStringLiteral("&hAB000001")},
        ReadCase{"ExpandableTextReadsAsNothing", StoredValue{kRegExpandSz, QByteArray("%SystemRoot%\\x.exe") + '\0'}, std::nullopt,
                 QString()},
        ReadCase{"BinaryReadsAsNothing", {kRegBinary, "\x01\x02"}, std::nullopt,
                 QString()},
        ReadCase{"NoDataIsItsOwnOutcome", {kRegSz, QByteArray()}, KeyValueError::NoData,
                 QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LauncherTest, OpensTheKeyForReadingOnly) {
  // The user may read the key but not change it.
  registry.AddKey(QStringLiteral("K"), kKeyRead);
  registry.Set(QStringLiteral("K"), QStringLiteral("V"), Text("x"));
  EXPECT_TRUE(finder.GetKeyValue(kLocalMachine, QStringLiteral("K"), QStringLiteral("V")).ok());
  ASSERT_EQ(registry.opens.size(), 1u);
  EXPECT_EQ(registry.opens[0].root, kLocalMachine);
  EXPECT_EQ(registry.opens[0].key, QStringLiteral("K"));
  EXPECT_EQ(registry.opens[0].options, 0u);
  // Written as a number, so a changed kKeyRead cannot shift both sides of the check together. It
  // is the Windows KEY_READ mask, which holds no right to set values or create subkeys.
  EXPECT_EQ(registry.opens[0].access, 0x20019u);
}

TEST_F(LauncherTest, MissingKeyOrValueFails) {
  registry.AddKey(QStringLiteral("K"));
  // The key exists here and only the value is missing; the next read lacks the key itself. Both
  // give Failed, not NoData.
  EXPECT_TRUE(finder.GetKeyValue(kLocalMachine, QStringLiteral("K"), QStringLiteral("V")).error().Is(KeyValueError::Failed));
  EXPECT_TRUE(finder.GetKeyValue(kLocalMachine, QStringLiteral("Nowhere"), QStringLiteral("V")).error().Is(KeyValueError::Failed));
  // Catches a handle left open when the key was found but its value was not.
  EXPECT_EQ(registry.OpenHandles(), 0);
}

TEST_F(LauncherTest, KeyWithoutReadRightsFails) {
  // The value is present, so only the missing rights can make the read fail.
  registry.AddKey(QStringLiteral("K"), /*rights=*/0);
  registry.Set(QStringLiteral("K"), QStringLiteral("V"), Text("x"));
  EXPECT_TRUE(finder.GetKeyValue(kLocalMachine, QStringLiteral("K"), QStringLiteral("V")).error().Is(KeyValueError::Failed));
}

// ---- StartSysInfo --------------------------------------------------------

struct LaunchCase {
  const char* name;
  // Nothing here means the value is missing, which differs from a value that is present but holds
  // no data.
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
  // Both keys exist in every case, so an unset path or location tests a missing value, never a
  // missing key.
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
  // Shows how far the search went: the second key may be opened only when the read of the first
  // one failed.
  bool second = false;
  for (const auto& open : registry.opens) second |= open.key == kToolsLocationKey;
  EXPECT_EQ(second, c.secondLookup);
  EXPECT_EQ(registry.OpenHandles(), 0);
}

const QString kHardinfo = QStringLiteral("/usr/bin/hardinfo");
const QString kToolDir = QStringLiteral("/opt/msinfo");
// The launcher joins with the platform's separator ("\\" on Windows).
const QString kToolInDir = kToolDir + QDir::separator() + QStringLiteral("MSINFO32.EXE");
// The location already ends in a slash and still gets a separator, so where that is "/" the
// command is /opt/msinfo//MSINFO32.EXE.
const QString kToolAfterSeparator = kToolDir + QStringLiteral("/") + QDir::separator() + QStringLiteral("MSINFO32.EXE");

// A PATH that can be read settles the matter: if its command does not start, the location is not
// tried. A PATH of 1025 bytes fails to read, so the location gets its turn; a PATH without data
// shows the message with no start at all. Expandable text reads as empty, so an empty command is
// tried and refused. For the location, the program file must exist before a start is attempted.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartSysInfoTest,
    ::testing::Values(
        LaunchCase{"PathStartsWithNormalFocus", Text(kHardinfo.toLocal8Bit()), std::nullopt, {}, {kHardinfo},
                   {kHardinfo}, false, false},
        LaunchCase{"PathWinsOverLocation", Text(kHardinfo.toLocal8Bit()), Text(kToolDir.toLocal8Bit()),
                   {kToolInDir}, {kHardinfo, kToolInDir}, {kHardinfo}, false, false},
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
  // The program could start from the beginning, so the registry value added below is the only
  // change between the two clicks.
  starter.startable = {kHardinfo};
  launcher.StartSysInfo();
  EXPECT_EQ(messages.shown.size(), 1u);

  registry.Set(kSystemInfoKey, QStringLiteral("PATH"), Text(kHardinfo.toLocal8Bit()));
  launcher.StartSysInfo();
  // The list of messages grows over both clicks; a second failure would make it 2.
  EXPECT_EQ(messages.shown.size(), 1u);
  ASSERT_EQ(starter.starts.size(), 1u);
  EXPECT_EQ(starter.starts[0].first, kHardinfo);
}

}  // namespace
}  // namespace korvalin

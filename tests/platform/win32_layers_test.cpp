// The Win32 layers against the system itself (Wine in CI). scripts/windows-test
// writes the registry values read here with `reg add` before the run.
#include "platform/FileSystem.h"
#include "platform/ProcessStarter.h"
#include "platform/UiLanguages.h"
#include "platform/win/FileProbe.h"
#include "platform/win/Registry.h"

#include "TempDir.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QThread>

#include <optional>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

using test::TempDirTest;

// The path is relative to the root passed to OpenKey, here HKLM. It has to match the key that
// scripts/windows-test writes, or the registry test skips itself.
const QString kTestKey = QStringLiteral("SOFTWARE\\KorvalinTest");

// The user's display languages as the system keeps them: at least one, each
// a tag ("en-US") that names a language.
TEST(Win32UiLanguages, AreTagsOfLanguages) {
  const QStringList languages = PreferredUiLanguages();
  ASSERT_FALSE(languages.isEmpty());
  for (const QString& tag : languages) {
    EXPECT_FALSE(tag.contains(QChar(0))) << tag.toStdString();
    // QLocale falls back to the C locale for a tag it doesn't know, so C here means the tag names
    // no language.
    EXPECT_NE(QLocale(tag).language(), QLocale::C) << tag.toStdString();
  }
}

// The display language the system was given comes first. Under Wine it
// follows the Unix locale of the process (LANG=tr_TR.UTF-8 gives tr-TR);
// scripts/windows-test runs this under each language it tries, naming the
// tag it expects in KORVALIN_UI_LANGUAGE.
TEST(Win32UiLanguages, StartWithTheLanguageTheSystemWasGiven) {
  const QString expected = qEnvironmentVariable("KORVALIN_UI_LANGUAGE");
  // GTEST_SKIP returns from the test, so a run outside the script is reported as skipped, not
  // failed.
  if (expected.isEmpty()) GTEST_SKIP() << "no KORVALIN_UI_LANGUAGE (scripts/windows-test sets it)";
  const QStringList languages = PreferredUiLanguages();
  ASSERT_FALSE(languages.isEmpty());
  EXPECT_EQ(languages.first().toStdString(), expected.toStdString()) << languages.join(u',').toStdString();
}

TEST(Win32Registry, ReadsTheValuesWrittenByRegAdd) {
  SystemRegistry registry;
  const Result<RegistryKey, RegistryError> key = registry.OpenKey(kLocalMachine, kTestKey, 0, kKeyRead);
  // Only a missing key skips the test. Any other error, such as denied access, goes on to the
  // assertion below and fails it.
  if (!key && key.error().Is(RegistryError::NotFound))
    GTEST_SKIP() << "no HKLM\\SOFTWARE\\KorvalinTest (scripts/windows-test writes it)";
  ASSERT_TRUE(key.ok()) << key.error().message.toStdString();

  struct Case {
    const char* name;
    // When set, type and data are not compared.
    std::optional<RegistryError> error;  // nothing: read
    quint32 type;
    QByteArray data;
  };
  // Text is 34 characters plus the stored terminator, 35 bytes in all, one byte per character.
  // Number is 30 as a little-endian DWORD (0x1E); its explicit length of 4 keeps the zero bytes,
  // where QByteArray would otherwise stop at the first one.
  const Case cases[] = {
      {"Text", std::nullopt, kRegSz, QByteArray("C:\\Program Files\\Korvalin\\tool.exe", 34) + '\0'},
      {"Number", std::nullopt, kRegDword, QByteArray("\x1E\x00\x00\x00", 4)},
      {"Empty", std::nullopt, kRegBinary, QByteArray()},
      {"Long", RegistryError::MoreData, 0, {}},
      {"Missing", RegistryError::NotFound, 0, {}},
  };
  for (const Case& c : cases) {
    // Long must not fit in the 1024 passed here, while Text and Number fit easily.
    const Result<RegistryValue, RegistryError> value = registry.QueryValue(*key, QString::fromLatin1(c.name), 1024);
    if (c.error) {
      ASSERT_FALSE(value.ok()) << c.name;
      EXPECT_EQ(value.error().code, *c.error) << c.name << ": " << value.error().message.toStdString();
      continue;
    }
    ASSERT_TRUE(value.ok()) << c.name << ": " << value.error().message.toStdString();
    EXPECT_EQ(value->type, c.type) << c.name;
    // QByteArray compares by content, so Empty matches whether the data comes back null or merely
    // empty.
    EXPECT_EQ(value->data, c.data) << c.name;
  }
  EXPECT_TRUE(registry.CloseKey(*key).ok());
  const Result<RegistryKey, RegistryError> none =
      registry.OpenKey(kLocalMachine, kTestKey + QStringLiteral("\\None"), 0, kKeyRead);
  ASSERT_FALSE(none.ok());
  EXPECT_TRUE(none.error().Is(RegistryError::NotFound)) << none.error().message.toStdString();
}

// Adds nothing to the fixture; the empty class gives these tests a suite name of their own.
class Win32Files : public TempDirTest {};

TEST_F(Win32Files, WritesAndRemovesAFileWithATurkishName) {
  // The dotless ı is not in Latin-1, so a path narrowed to a Western code page on its way to the
  // system would name another file.
  const QString path = Dir() + QStringLiteral(u"\\HarfGrubları.mdb");
  ASSERT_TRUE(fs::WriteNewFile(path, "image").ok());
  QFile written(path);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), QByteArray("image"));
  // Windows refuses to delete a file that is open without delete sharing, so the handle has to be
  // closed before RemoveFile below.
  written.close();

  const Result<void, FileError> again = fs::WriteNewFile(path, "other");
  ASSERT_FALSE(again.ok()) << "an existing file is never replaced";
  EXPECT_TRUE(again.error().Is(FileError::NotCreated));
  EXPECT_TRUE(again.error().message.contains(path)) << again.error().message.toStdString();
  EXPECT_TRUE(fs::RemoveFile(path).ok());
  EXPECT_FALSE(fs::Exists(path));
  EXPECT_TRUE(fs::RemoveFile(path).ok()) << "nothing there counts as removed";
}

TEST_F(Win32Files, NeverRemovesADirectory) {
  const QString path = PathOf(QStringLiteral("folder"));
  ASSERT_TRUE(QDir().mkdir(path));
  const Result<void, FileError> removed = fs::RemoveFile(path);
  ASSERT_FALSE(removed.ok());
  EXPECT_TRUE(removed.error().Is(FileError::NotRemoved));
  EXPECT_TRUE(fs::Exists(path));
}

TEST_F(Win32Files, PlainFileIsNeitherFolderNorHidden) {
  LocalFileProbe probe;
  const QString plain = PathOf(QStringLiteral("MSINFO32.EXE"));
  const QString hidden = PathOf(QStringLiteral("hidden.exe"));
  for (const QString& path : {plain, hidden}) ASSERT_TRUE(fs::WriteNewFile(path, "MZ").ok());
  // execute waits for attrib and returns its exit code, or a negative number if it could not start
  // or crashed, so 0 means the attribute was set before the probe looks. attrib reads a forward
  // slash as the start of a switch, hence the native separators.
  ASSERT_EQ(QProcess::execute(QStringLiteral("attrib"), {QStringLiteral("+h"), QDir::toNativeSeparators(hidden)}), 0);
  EXPECT_TRUE(probe.PlainFileExists(plain));
  EXPECT_FALSE(probe.PlainFileExists(hidden));
  EXPECT_FALSE(probe.PlainFileExists(Dir()));
  EXPECT_FALSE(probe.PlainFileExists(PathOf(QStringLiteral("missing.exe"))));
}

TEST_F(Win32Files, StartsACommandAndRefusesWhatCannotStart) {
  DetachedProcessStarter starter;
  EXPECT_FALSE(starter.Start(QString(), ShowCommand::Normal));
  EXPECT_FALSE(starter.Start(QStringLiteral("C:\\no\\such\\program.exe"), ShowCommand::Normal));

  const QString marker = QDir::toNativeSeparators(PathOf(QStringLiteral("started.txt")));
  // A true result says just that the process was started; the marker file shows that the command
  // ran. The quotes keep a temporary path with spaces as one redirection target.
  ASSERT_TRUE(starter.Start(QStringLiteral("cmd.exe /c echo started> \"%1\"").arg(marker), ShowCommand::Normal));
  // Not waited for by the starter: the test waits for its trace instead.
  const QDeadlineTimer deadline(30000);
  while (!QFile::exists(marker) && !deadline.hasExpired()) QThread::msleep(50);
  // The loop ends on the file or on the 30 seconds, and this check tells which.
  EXPECT_TRUE(QFile::exists(marker));
}

}  // namespace
}  // namespace korvalin

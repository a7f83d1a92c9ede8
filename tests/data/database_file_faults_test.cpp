// Faults around the database file, with real files: directories that refuse
// writes, things left at the file's name, writes that stop half-way, two
// programs sharing one directory, and broken database images. Whatever
// happens, a lookup either answers correctly or not at all; it never shows
// another series' office, never follows or writes through what it finds,
// and leaves no half-written file.
//
// Cases that need another user run in a child process that drops to user
// "nobody" when the tests run as root (root writes through any mode bits).
#include "data/AllocationTable.h"
#include "data/DatabaseBuilder.h"
#include "data/DatabaseFile.h"
#include "data/DatabaseResource.h"
#include "data/DataError.h"
#include "data/AllocationReader.h"
#include "data/EmbeddedTable.h"
#include "lookup/LookupPlate.h"
#include "platform/FileSystem.h"

#include "TempDir.h"

#include "FileBytes.h"
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>

namespace korvalin {
namespace {

using test::TempDirTest;

constexpr uid_t kNobody = 65534;

// Inside a child process: the first broken expectation ends the body with its text.
#define CHILD_EXPECT(condition)                                                    \
  do {                                                                             \
    if (!(condition)) return "line " + std::to_string(__LINE__) + ": " #condition; \
  } while (false)

// Runs `body` in a child process, as "nobody" when `dropToNobody` and we are
// root. Returns what the body returned (empty: every expectation held), or
// how the child ended when it did not finish.
std::string InChild(const std::function<std::string()>& body, bool dropToNobody = true) {
  int report[2];
  if (pipe(report) != 0) return "pipe failed";
  const pid_t pid = fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    close(report[0]);
    alarm(120);  // a child that hangs is killed and reported
    std::string result;
    if (dropToNobody && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0 || geteuid() != kNobody))
      result = "could not become nobody";
    if (result.empty()) result = body();
    if (result.empty()) result = "ok";
    (void)!write(report[1], result.data(), result.size());
    _exit(0);
  }
  close(report[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    result.append(buffer, static_cast<size_t>(n));
  }
  close(report[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return "child killed by signal " + std::to_string(WTERMSIG(status));
  if (result == "ok") return {};
  return result.empty() ? "child reported nothing" : result;
}

// What a freshly opened window shows for `plate`: "heading / district".
std::string Answer(TableProvider& table, const char* plate) {
  const PlateAnswer answer = LookupPlate(QString::fromUtf8(plate), table, QLocale(QLocale::Turkish, QLocale::Turkey));
  return (answer.heading + QStringLiteral(" / ") + answer.district.value_or(QString())).toStdString();
}

// A few plates that together reach one-, two- and three-letter series, the
// "?" groups and the club blocks.
bool AnswersCorrectly(TableProvider& table) {
  return Answer(table, "34 GMA 12") == "İSTANBUL / KAĞITHANE" && Answer(table, "34 GMX 12") == "İSTANBUL / FATİH" &&
         Answer(table, "34 FB 1907") == "İSTANBUL / BAĞCILAR" && Answer(table, "34 AB 1234") == "İSTANBUL / ŞİŞLİ" &&
         Answer(table, "34 TZG 12") == " / Verilmedi";
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool IsRegularFile(const QString& path) {
  struct stat st {};
  return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

int Chmod(const QString& path, mode_t mode) {
  return chmod(QFile::encodeName(path).constData(), mode);
}

// A database whose 34GMA row names the wrong office: reading it would show.
QByteArray WrongDatabase(const QString& scratch) {
  const std::vector<AllocationRow> rows = {
      {QStringLiteral("34GMA"), {QStringLiteral(u"İSTANBUL - YANLIŞ")}}};
  if (!BuildAllocationDatabase(rows, scratch)) return {};
  const QByteArray bytes = test::FileBytes(scratch);
  QFile::remove(scratch);
  return bytes;
}

class DatabaseFileFaults : public TempDirTest {
protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // "nobody" must reach the directories below.
    ASSERT_EQ(Chmod(Dir(), 0711), 0);
  }

  // A directory for the application, which "nobody" cannot write into.
  QString ReadOnlyDirectory() {
    const QString dir = PathOf(QStringLiteral("app"));
    EXPECT_TRUE(QDir().mkdir(dir));
    EXPECT_EQ(Chmod(dir, 0555), 0);
    readOnly_ = dir;
    return dir;
  }

  void TearDown() override {
    if (!readOnly_.isEmpty()) Chmod(readOnly_, 0755);  // so the temporary directory can go
  }

  const QByteArray image_ = LoadDatabaseResource();

private:
  QString readOnly_;
};

TEST_F(DatabaseFileFaults, ReadOnlyDirectoryAnswersFromMemoryAndWritesNothing) {
  const QString dir = ReadOnlyDirectory();
  EXPECT_EQ(InChild([&]() -> std::string {
              // The directory really refuses this user.
              const QByteArray probe = QFile::encodeName(dir + QStringLiteral("/probe"));
              const int fd = open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
              CHILD_EXPECT(fd < 0 && errno == EACCES);

              DatabaseFile file(dir);
              EmbeddedTable table(image_, &file);
              CHILD_EXPECT(AnswersCorrectly(table));
              CHILD_EXPECT(!table.OpenedFromFile());
              CHILD_EXPECT(!file.DbExtracted());
              CHILD_EXPECT(file.DeleteFile());  // nothing there
              CHILD_EXPECT(!fs::Exists(file.Path()));
              return {};
            }),
            "");
  EXPECT_TRUE(QDir(dir).isEmpty());
}

TEST_F(DatabaseFileFaults, UndeletableLeftoverIsNeitherReadNorReplaced) {
  // As root: a sticky directory, where nobody may not delete root's file. As
  // another user: a directory without write permission.
  const QString dir = PathOf(QStringLiteral("shared"));
  ASSERT_TRUE(QDir().mkdir(dir));
  DatabaseFile file(dir);
  const QByteArray wrong = WrongDatabase(PathOf(QStringLiteral("scratch")));
  ASSERT_FALSE(wrong.isEmpty());
  ASSERT_TRUE(WriteFile(file.Path(), wrong));
  ASSERT_EQ(Chmod(dir, geteuid() == 0 ? 01777 : 0555), 0);

  EXPECT_EQ(InChild([&]() -> std::string {
              EmbeddedTable table(image_, &file);
              CHILD_EXPECT(AnswersCorrectly(table));
              CHILD_EXPECT(!table.OpenedFromFile());
              CHILD_EXPECT(!file.DbExtracted());
              CHILD_EXPECT(!file.DeleteFile());  // refused, and said so
              CHILD_EXPECT(test::FileBytes(file.Path()) == wrong);
              return {};
            }),
            "");
  Chmod(dir, 0755);
  EXPECT_EQ(test::FileBytes(file.Path()), wrong);
}

TEST_F(DatabaseFileFaults, LeftoversAreRemovedNeverFollowed) {
  // Things at the file's name that must be removed as themselves. A FIFO
  // would block a reader for ever; links must not be followed.
  const QString outside = PathOf(QStringLiteral("outside"));
  ASSERT_TRUE(QDir().mkdir(outside));
  const QString keptFile = outside + QStringLiteral("/kept");
  ASSERT_TRUE(WriteFile(keptFile, "keep me"));
  const QString keptDir = outside + QStringLiteral("/dir");
  ASSERT_TRUE(QDir().mkdir(keptDir));
  ASSERT_TRUE(WriteFile(keptDir + QStringLiteral("/inner"), "keep me too"));

  const struct {
    const char* what;
    std::function<bool(const QString& name)> plant;
  } leftovers[] = {
      {"empty file", [](const QString& name) { return WriteFile(name, {}); }},
      {"garbage", [](const QString& name) { return WriteFile(name, QByteArray(5000, '\xA5')); }},
      {"read-only file", [](const QString& name) { return WriteFile(name, "x") && Chmod(name, 0444) == 0; }},
      {"fifo", [](const QString& name) { return mkfifo(QFile::encodeName(name).constData(), 0644) == 0; }},
      {"hard link", [&](const QString& name) { return link(QFile::encodeName(keptFile).constData(),
                                                            QFile::encodeName(name).constData()) == 0; }},
      {"dangling link", [&](const QString& name) { return QFile::link(outside + QStringLiteral("/none"), name); }},
      {"link to a directory", [&](const QString& name) { return QFile::link(keptDir, name); }},
  };
  for (const auto& leftover : leftovers) {
    SCOPED_TRACE(leftover.what);
    const QString dir = PathOf(QString::fromLatin1(leftover.what).replace(u' ', u'-'));
    ASSERT_TRUE(QDir().mkdir(dir));
    DatabaseFile file(dir);
    ASSERT_TRUE(leftover.plant(file.Path()));

    EmbeddedTable table(image_, &file);
    EXPECT_TRUE(AnswersCorrectly(table));
    EXPECT_TRUE(table.OpenedFromFile());
    EXPECT_TRUE(IsRegularFile(file.Path()));
    EXPECT_EQ(test::FileBytes(file.Path()), image_);
    EXPECT_TRUE(file.DeleteFile());
    EXPECT_FALSE(fs::Exists(file.Path()));

    EXPECT_EQ(test::FileBytes(keptFile), QByteArray("keep me"));
    EXPECT_EQ(test::FileBytes(keptDir + QStringLiteral("/inner")), QByteArray("keep me too"));
  }
}

TEST_F(DatabaseFileFaults, DirectoryWithContentAtTheNameStaysWhole) {
  DatabaseFile file(Dir());
  ASSERT_TRUE(QDir().mkdir(file.Path()));
  ASSERT_TRUE(WriteFile(file.Path() + QStringLiteral("/inner"), "keep me"));
  EmbeddedTable table(image_, &file);
  EXPECT_TRUE(AnswersCorrectly(table));
  EXPECT_FALSE(table.OpenedFromFile());
  EXPECT_FALSE(file.DeleteFile());  // a directory is never removed
  EXPECT_EQ(test::FileBytes(file.Path() + QStringLiteral("/inner")), QByteArray("keep me"));
}

TEST_F(DatabaseFileFaults, JournalLeftBesideTheFileIsNeverPlayedBack) {
  // A rollback journal at the database's side would rewrite pages when read
  // by a program that may write. Ours only reads; the journal stays unused.
  DatabaseFile file(Dir());
  const QString journal = file.Path() + QStringLiteral("-journal");
  QByteArray garbage(8192, '\x01');
  ASSERT_TRUE(WriteFile(journal, garbage));
  EmbeddedTable table(image_, &file);
  EXPECT_TRUE(AnswersCorrectly(table));
  EXPECT_EQ(test::FileBytes(journal), garbage);
  EXPECT_EQ(test::FileBytes(file.Path()), image_);
}

TEST_F(DatabaseFileFaults, WriteStoppedHalfWayLeavesNoFile) {
  // The process may write files only up to `limit` bytes; a larger write
  // fails with EFBIG (SIGXFSZ ignored) after writing what fits.
  const rlim_t limits[] = {0, 1, 4095, static_cast<rlim_t>(image_.size() - 1), static_cast<rlim_t>(image_.size())};
  for (const rlim_t limit : limits) {
    SCOPED_TRACE(limit);
    DatabaseFile file(Dir());
    const bool fits = limit == static_cast<rlim_t>(image_.size());
    EXPECT_EQ(InChild(
                  [&]() -> std::string {
                    signal(SIGXFSZ, SIG_IGN);
                    const rlimit size{limit, limit};
                    CHILD_EXPECT(setrlimit(RLIMIT_FSIZE, &size) == 0);
                    EmbeddedTable table(image_, &file);
                    CHILD_EXPECT(AnswersCorrectly(table));
                    CHILD_EXPECT(table.OpenedFromFile() == fits);
                    CHILD_EXPECT(file.DbExtracted() == fits);
                    CHILD_EXPECT(fs::Exists(file.Path()) == fits);
                    return {};
                  },
                  false),
              "");
    EXPECT_EQ(fs::Exists(file.Path()), fits);
    if (fits) {
      EXPECT_EQ(test::FileBytes(file.Path()), image_);
    }
    EXPECT_TRUE(file.DeleteFile());
  }
}

// A one-way pipe between two processes. Each side closes the end it does not
// use, so a reader sees the end of the pipe when the writer is gone.
class Pipe {
public:
  Pipe() {
    if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~Pipe() {
    CloseReading();
    CloseWriting();
  }
  void CloseReading() { Close(fds_[0]); }
  void CloseWriting() { Close(fds_[1]); }
  void Pass() const { (void)!write(fds_[1], "x", 1); }
  // False when the writer has gone without passing.
  bool Take() const {
    char c;
    return read(fds_[0], &c, 1) == 1;
  }

private:
  static void Close(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  int fds_[2];
};

TEST_F(DatabaseFileFaults, TwoProgramsInOneDirectory) {
  // First program opens (writes the file), second opens (replaces it), the
  // first closes (deletes the second's file); both keep answering.
  Pipe toChild, toParent;
  DatabaseFile file(Dir());
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    toChild.CloseWriting();
    toParent.CloseReading();
    EmbeddedTable table(image_, &file);
    const bool opened = AnswersCorrectly(table) && table.OpenedFromFile();
    toParent.Pass();
    if (!toChild.Take()) _exit(2);  // the second has opened
    if (!file.DeleteFile()) _exit(3);
    toParent.Pass();
    if (!toChild.Take()) _exit(2);
    _exit(opened && AnswersCorrectly(table) ? 0 : 1);
  }
  toChild.CloseReading();
  toParent.CloseWriting();
  ASSERT_TRUE(toParent.Take());
  EXPECT_TRUE(IsRegularFile(file.Path()));
  DatabaseFile second(Dir());
  EmbeddedTable table(image_, &second);
  EXPECT_TRUE(AnswersCorrectly(table));
  EXPECT_TRUE(table.OpenedFromFile());
  toChild.Pass();
  ASSERT_TRUE(toParent.Take());
  EXPECT_FALSE(fs::Exists(file.Path()));  // the first program's close took our file
  EXPECT_TRUE(AnswersCorrectly(table));
  EXPECT_TRUE(second.DeleteFile());  // nothing left to delete: no failure
  toChild.Pass();
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(DatabaseFileFaults, TwoProgramsOpeningAtOnceReadAllRows) {
  // Both start together, many times: one may remove or replace the other's
  // file while it is written or read. Each must end with the complete table.
  EmbeddedTable reference(image_);
  ASSERT_TRUE(reference.Table());
  for (int round = 0; round < 25; ++round) {
    pid_t children[2];
    {
      Pipe start;
      for (pid_t& child : children) {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
          start.CloseWriting();
          start.Take();  // returns when the parent closes its end
          DatabaseFile file(Dir());
          EmbeddedTable table(image_, &file);
          const Result<const AllocationTable*, DataError> opened = table.Table();
          const bool complete =
              opened && (*opened)->Rows() == (*reference.Table())->Rows() && AnswersCorrectly(table);
          static_cast<void>(file.DeleteFile());  // the other program may have taken it already
          _exit(complete ? 0 : 1);
        }
      }
    }
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
    }
    EXPECT_FALSE(fs::Exists(DatabaseFile(Dir()).Path()));
  }
}

// A database built here, large enough for a tree of many pages, whose every
// office names its own series: a row that shows another series' office is
// plain to see.
class BrokenImage : public TempDirTest {
protected:
  static constexpr int kPageSize = 4096;  // as the builder writes it

  void SetUp() override {
    TempDirTest::SetUp();
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPRSTUVYZ");
    for (const QChar a : letters)
      for (const QChar b : letters)
        for (const QChar c : letters.left(6)) {
          const QString key = QStringLiteral("34") + a + b + c;
          const QString office = QStringLiteral(u"İSTANBUL - OFİS ") + key;
          rows_.push_back({key, {office, std::nullopt, office, office + QStringLiteral(" 5")}});
        }
    std::sort(rows_.begin(), rows_.end(), [](const AllocationRow& x, const AllocationRow& y) { return x.seriesKey < y.seriesKey; });
    const QString path = PathOf(QStringLiteral("built.db"));
    ASSERT_TRUE(BuildAllocationDatabase(rows_, path));
    image_ = test::FileBytes(path);
    ASSERT_GT(image_.size(), 20 * kPageSize);
    for (const AllocationRow& row : rows_) byKey_.insert(row.seriesKey, &row);
  }

  // Every row read is a built row of that key, unchanged.
  ::testing::AssertionResult NoForeignOffice(const std::vector<AllocationRow>& read) const {
    for (const AllocationRow& row : read) {
      const AllocationRow* built = byKey_.value(row.seriesKey);
      if (built && !(*built == row))
        return ::testing::AssertionFailure() << row.seriesKey.toStdString() << " reads "
                                             << row.offices[0].value_or(QStringLiteral("null")).toStdString();
    }
    return ::testing::AssertionSuccess();
  }

  std::vector<AllocationRow> rows_;
  QHash<QString, const AllocationRow*> byKey_;
  QByteArray image_;
};

TEST_F(BrokenImage, TruncatedImageFailsOrReadsEveryRow) {
  const Result<std::vector<AllocationRow>, DataError> read = ReadAllocationRowsFromImage(image_);
  ASSERT_TRUE(read) << read.error().message.toStdString();
  ASSERT_EQ(read.value(), rows_);

  const QString path = PathOf(QStringLiteral("cut.db"));
  for (qsizetype cut = 0; cut < image_.size(); cut += kPageSize) {
    for (const qsizetype at : {cut, cut + 1, cut + 100, cut + kPageSize - 1}) {
      SCOPED_TRACE(at);
      const QByteArray truncated = image_.left(at);
      // In memory, and from a file, as the table reads either.
      const Result<std::vector<AllocationRow>, DataError> fromImage = ReadAllocationRowsFromImage(truncated);
      EXPECT_TRUE(fromImage ? fromImage.value() == rows_ : !fromImage.error().message.isEmpty());
      QFile::remove(path);
      ASSERT_TRUE(WriteFile(path, truncated));
      const Result<std::vector<AllocationRow>, DataError> fromFile = ReadAllocationRowsFromFile(path);
      EXPECT_TRUE(fromFile ? fromFile.value() == rows_ : !fromFile.error().message.isEmpty());
    }
  }
}

TEST_F(BrokenImage, CorruptedPagesFailOrShowNoForeignOffice) {
  auto put16 = [](QByteArray& bytes, qsizetype at, quint16 value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value);
  };
  auto put32 = [&](QByteArray& bytes, qsizetype at, quint32 value) {
    put16(bytes, at, static_cast<quint16>(value >> 16));
    put16(bytes, at + 2, static_cast<quint16>(value));
  };
  std::vector<std::pair<std::string, QByteArray>> images;
  auto corrupt = [&](std::string what, const std::function<void(QByteArray&)>& change) {
    QByteArray bytes = image_;
    change(bytes);
    images.emplace_back(std::move(what), std::move(bytes));
  };

  // The file header: page size, versions, reserved bytes, size, text encoding, schema format.
  corrupt("page size", [&](QByteArray& b) { put16(b, 16, 0x0300); });
  corrupt("write version", [&](QByteArray& b) { b[18] = 3; });
  corrupt("read version", [&](QByteArray& b) { b[19] = 3; });
  corrupt("reserved bytes", [&](QByteArray& b) { b[20] = static_cast<char>(0xFF); });
  corrupt("size in pages", [&](QByteArray& b) { put32(b, 28, 0xFFFFFFFF); });
  corrupt("encoding UTF-16le", [&](QByteArray& b) { put32(b, 56, 2); });
  corrupt("encoding unknown", [&](QByteArray& b) { put32(b, 56, 9); });
  corrupt("schema format", [&](QByteArray& b) { put32(b, 44, 9); });

  // Every page's tree header: type, cell count, content start, right child, first cell.
  const quint32 pages = static_cast<quint32>(image_.size() / kPageSize);
  for (quint32 page = 0; page < pages; ++page) {
    const qsizetype h = page * kPageSize + (page == 0 ? 100 : 0);
    const std::string at = "page " + std::to_string(page + 1) + ": ";
    for (const int type : {0x00, 0x02, 0x05, 0x0A, 0x0D, 0xFF})
      corrupt(at + "type " + std::to_string(type), [&](QByteArray& b) { b[h] = static_cast<char>(type); });
    corrupt(at + "cell count", [&](QByteArray& b) { put16(b, h + 3, 0xFFFF); });
    corrupt(at + "no cells", [&](QByteArray& b) { put16(b, h + 3, 0); });
    corrupt(at + "content start", [&](QByteArray& b) { put16(b, h + 5, 0xFFFF); });
    for (const quint32 child : {0u, 1u, page + 1, page + 2, pages + 1, 0x7FFFFFFFu})
      corrupt(at + "right child " + std::to_string(child), [&](QByteArray& b) { put32(b, h + 8, child); });
    corrupt(at + "first cell", [&](QByteArray& b) { put16(b, h + 12, 0xFFFF); });
  }

  int failed = 0;
  for (const auto& [what, bytes] : images) {
    SCOPED_TRACE(what);
    const Result<std::vector<AllocationRow>, DataError> read = ReadAllocationRowsFromImage(bytes);
    if (read) {
      EXPECT_TRUE(NoForeignOffice(read.value()));
    } else {
      ++failed;
      EXPECT_FALSE(read.error().message.isEmpty());
    }
  }
  // Most of these damage what every read needs: they must be reported.
  EXPECT_GT(failed, static_cast<int>(images.size()) / 2);
}

TEST_F(BrokenImage, BrokenImageWithAFileAnswersNothing) {
  // Written out, read back, then tried in memory: every step fails, the
  // lookup gives no district and nothing crashes; the close removes the file.
  DatabaseFile file(Dir());
  EmbeddedTable table(image_.left(image_.size() / 3), &file);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const PlateAnswer answer =
        LookupPlate(QStringLiteral("34 ABC 12"), table, QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(answer.outcome, PlateOutcome::TableUnavailable);
    EXPECT_TRUE(answer.tableError);
    EXPECT_EQ(answer.heading, QString());
    EXPECT_FALSE(answer.district);
  }
  EXPECT_TRUE(file.DeleteFile());
  EXPECT_FALSE(fs::Exists(file.Path()));
}

TEST_F(BrokenImage, WrongTableShapesAreReported) {
  const struct {
    const char* what;
    const char* sql;
  } shapes[] = {
      {"no table", "CREATE TABLE Other (x TEXT)"},
      {"missing column", "CREATE TABLE PlakaHarfGrubu (Plaka TEXT, \"2Rakam\" TEXT); INSERT INTO PlakaHarfGrubu VALUES ('34A','x')"},
      {"null key", "CREATE TABLE PlakaHarfGrubu (Plaka, \"2Rakam\", \"3Rakam\", \"4Rakam\", \"5Rakam\");"
                   "INSERT INTO PlakaHarfGrubu VALUES (NULL,'x',NULL,NULL,NULL)"},
      {"number office", "CREATE TABLE PlakaHarfGrubu (Plaka, \"2Rakam\", \"3Rakam\", \"4Rakam\", \"5Rakam\");"
                        "INSERT INTO PlakaHarfGrubu VALUES ('34A',12,NULL,NULL,NULL)"},
      {"blob key", "CREATE TABLE PlakaHarfGrubu (Plaka, \"2Rakam\", \"3Rakam\", \"4Rakam\", \"5Rakam\");"
                   "INSERT INTO PlakaHarfGrubu VALUES (x'3334',NULL,NULL,NULL,NULL)"},
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(shape.what);
    const QString path = PathOf(QString::fromLatin1(shape.what).replace(u' ', u'-'));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, shape.sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    EmbeddedTable table(test::FileBytes(path));
    const Result<const AllocationTable*, DataError> opened = table.Table();
    ASSERT_FALSE(opened);
    EXPECT_TRUE(opened.error().Is(DataError::Damaged)) << opened.error().message.toStdString();
    EXPECT_EQ(Answer(table, "34 A 123"), " / ");  // neither "x" nor "3Rakam"
  }
}

}  // namespace
}  // namespace korvalin

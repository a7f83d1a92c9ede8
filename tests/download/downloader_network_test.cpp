// The control with its real reader against a local HTTP server.
#include "download/Downloader.h"
#include "download/NetworkRead.h"

#include "EventLog.h"
#include "QtPrinters.h"
#include "TestHttpServer.h"

#include "FileBytes.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

using Delivery = TestHttpServer::Delivery;

// Runs the control with its network reader against a local HTTP server and compares the events
// raised and the bytes on disk for different kinds of answer. The fixture gives each test a fresh
// folder, server, control and log, and connects the log before the test adds handlers of its own.
// A test sets up the answers, begins its downloads, lets the event loop run until the awaited log
// line appears, and only then compares. Events of downloads that run side by side have no fixed
// order, so such tests look for single lines and fix only the last one.
constexpr int WaitMs = 10000;

// A failed ASSERT leaves only this helper, not the test that called it, though the test is still
// marked as failed. The file is flushed and closed when it goes out of scope, so its content is
// complete on return.
void Write(const QString& path, const QByteArray& data) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
}

// The alphabet repeated, so Body(28) ends in "zab". The same size gives the same bytes, which lets
// a test build the expected content again instead of keeping it.
QByteArray Body(int size) {
  QByteArray body;
  for (int i = 0; i < size; ++i) body += static_cast<char>('a' + i % 26);
  return body;
}

class DownloaderNetworkTest : public testing::Test {
protected:
  // A fatal failure here makes GoogleTest skip the test body, so the tests may rely on a valid
  // folder and a running server.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(server.Start());
    RecordEvents(downloader, log);
  }

  QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  // The log without progress lines and with the folder taken out.
  QStringList Events() const {
    // The loop works on copies, so the log keeps its full paths. Every occurrence of the folder is
    // taken out, so a list of several failed files becomes "AllComplete |empty|gopher". Progress
    // lines are left out because their number depends on how the data happens to arrive.
    QStringList lines;
    for (QString line : log) {
      if (line.startsWith(QStringLiteral("Progress"))) continue;
      lines << line.replace(dir.path() + QLatin1Char('/'), QString());
    }
    return lines;
  }
  QStringList Progress() const { return log.filter(QStringLiteral("Progress")); }

  // Runs the event loop while it waits, without which no reply would be handled, and gives false
  // after WaitMs. An AllComplete line already in the log satisfies it at once, so a second batch
  // in the same test would need the log cleared first.
  bool WaitForBatchEnd() {
    return QTest::qWaitFor([this] { return !log.filter(QStringLiteral("AllComplete")).isEmpty(); }, WaitMs);
  }

  QTemporaryDir dir;
  TestHttpServer server;
  QNetworkAccessManager network;
  // Declared after the network manager because it is built from it. Members are destroyed in
  // reverse order, so the manager is still there while the control stops its reads.
  Downloader downloader{network};
  QStringList log;
};

TEST_F(DownloaderNetworkTest, OneFileIsWrittenBeforeItsCompletionIsRaised) {
  // Text beyond ASCII makes bytes and characters differ: in UTF-8 this is 23 bytes for 19
  // characters, and the completion must report the bytes.
  const QByteArray body = "34 ABC 12 — Kadıköy";
  server.Serve(QStringLiteral("/plaka.txt"), {body});
  QByteArray onDisk;
  // The file is read inside the handler, because a look after the wait would also pass if the file
  // were written after the event.
  QObject::connect(&downloader, &Downloader::DownloadComplete, &downloader,
                   [&](qint32, const QString& file) { onDisk = test::FileBytes(file, "<missing>"); });

  downloader.BeginDownload(server.Url(QStringLiteral("/plaka.txt")), File("plaka.txt"));
  ASSERT_TRUE(WaitForBatchEnd());

  // With nothing failed the list holds only the empty text of position 0, so the joined part is
  // empty and the line ends in its space.
  EXPECT_EQ(Events(), (QStringList{QStringLiteral("Complete %1 plaka.txt").arg(body.size()),
                                   QStringLiteral("AllComplete ")}));
  EXPECT_EQ(onDisk, body);
  EXPECT_EQ(downloader.FileNames(), QStringList{QString()});
}

TEST_F(DownloaderNetworkTest, ThreeFilesWithTheMiddleOneMissing) {
  server.Serve(QStringLiteral("/one"), {"1111"});
  server.Serve(QStringLiteral("/three"), {"333"});

  downloader.BeginDownload(server.Url(QStringLiteral("/one")), File("one"));
  downloader.BeginDownload(server.Url(QStringLiteral("/two")), File("two"));
  downloader.BeginDownload(server.Url(QStringLiteral("/three")), File("three"));
  ASSERT_TRUE(WaitForBatchEnd());

  const QStringList events = Events();
  // Two completions, one error and the end of the batch.
  EXPECT_EQ(events.size(), 4) << events.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(events.contains(QStringLiteral("Complete 4 one")));
  EXPECT_TRUE(events.contains(QStringLiteral("Error two")));
  EXPECT_TRUE(events.contains(QStringLiteral("Complete 3 three")));
  // The empty first entry puts a separator before the first failed name: joining "" and "two"
  // gives "|two".
  EXPECT_EQ(events.last(), QStringLiteral("AllComplete |two"));
  EXPECT_EQ(test::FileBytes(File("one"), "<missing>"), QByteArray("1111"));
  EXPECT_FALSE(QFile::exists(File("two")));  // the 404 page is not saved
  EXPECT_EQ(test::FileBytes(File("three"), "<missing>"), QByteArray("333"));
}

// A status outside 2xx that Qt does not report as an error itself.
TEST_F(DownloaderNetworkTest, AnswerOtherThanSuccessIsAnError) {
  // The body arrives whole, so only the status 300 can turn this download into a failure.
  server.Serve(QStringLiteral("/choices"), {"seçenekler", Delivery::Whole, true, 300});
  downloader.BeginDownload(server.Url(QStringLiteral("/choices")), File("a"));
  ASSERT_TRUE(WaitForBatchEnd());
  EXPECT_EQ(Events(), (QStringList{QStringLiteral("Error a"), QStringLiteral("AllComplete |a")}));
  EXPECT_FALSE(QFile::exists(File("a")));
}

TEST_F(DownloaderNetworkTest, RefusedConnectionIsAnError) {
  downloader.BeginDownload(TestHttpServer::RefusingUrl(), File("a"));
  ASSERT_TRUE(WaitForBatchEnd());
  EXPECT_EQ(Events(), (QStringList{QStringLiteral("Error a"), QStringLiteral("AllComplete |a")}));
  EXPECT_FALSE(QFile::exists(File("a")));
}

TEST_F(DownloaderNetworkTest, AddressThatCannotBeReadIsAnError) {
  downloader.BeginDownload(QString(), File("empty"));
  downloader.BeginDownload(QStringLiteral("gopher://127.0.0.1/x"), File("gopher"));
  ASSERT_TRUE(WaitForBatchEnd());
  // One AllComplete naming both shows that the failures are reported from the event loop, after
  // both downloads were entered. A failure raised inside BeginDownload would find no entry yet and
  // end an empty batch.
  EXPECT_EQ(Events(), (QStringList{QStringLiteral("Error empty"), QStringLiteral("Error gopher"),
                                   QStringLiteral("AllComplete |empty|gopher")}));
}

TEST_F(DownloaderNetworkTest, BodyCutOffMidTransferIsAnErrorAndLeavesTheOldFile) {
  server.Serve(QStringLiteral("/cut"), {Body(4000), Delivery::CutOff});
  // The old content must survive, so the partial body may not touch this file before the transfer
  // has succeeded.
  Write(File("a"), "eski");

  downloader.BeginDownload(server.Url(QStringLiteral("/cut")), File("a"));
  ASSERT_TRUE(WaitForBatchEnd());

  EXPECT_EQ(Events(), (QStringList{QStringLiteral("Error a"), QStringLiteral("AllComplete |a")}));
  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), QByteArray("eski"));
}

TEST_F(DownloaderNetworkTest, SlowBodyReportsProgressAgainstItsTotal) {
  server.Serve(QStringLiteral("/slow"), {Body(4000), Delivery::Slow});
  downloader.BeginDownload(server.Url(QStringLiteral("/slow")), File("a"));
  ASSERT_TRUE(WaitForBatchEnd());

  EXPECT_EQ(Events(), (QStringList{QStringLiteral("Complete 4000 a"), QStringLiteral("AllComplete ")}));
  const QStringList progress = Progress();
  // Fatal, because the code below takes the last progress line and the loop would prove nothing on
  // an empty list.
  ASSERT_GE(progress.size(), 2) << log.join(QLatin1Char('\n')).toStdString();
  // Starts below zero so that a first report of 0 bytes passes.
  int previous = -1;
  for (const QString& line : progress) {
    ASSERT_TRUE(line.endsWith(QStringLiteral("/4000 ") + File("a"))) << line.toStdString();
    // From "Progress 1200/4000 /tmp/x/a" the second word is "1200/4000", and its part before the
    // slash is 1200. Only the front of the line is cut up, so spaces or slashes in the path do no
    // harm.
    const int current = line.section(QLatin1Char(' '), 1, 1).section(QLatin1Char('/'), 0, 0).toInt();
    EXPECT_GE(current, previous);
    previous = current;
  }
  EXPECT_LT(log.indexOf(progress.last()), log.indexOf(QStringLiteral("Complete 4000 ") + File("a")));
  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), Body(4000));
}

// The size is known only once the server has closed the connection: the only
// progress that may be reported is the final one.
TEST_F(DownloaderNetworkTest, BodyOfUnknownSizeReportsNoProgressOnTheWay) {
  server.Serve(QStringLiteral("/slow"), {Body(4000), Delivery::Slow, false});
  downloader.BeginDownload(server.Url(QStringLiteral("/slow")), File("a"));
  ASSERT_TRUE(WaitForBatchEnd());

  // Having no progress line at all passes as well; a line with any other count fails.
  for (const QString& line : Progress())
    EXPECT_EQ(line, QStringLiteral("Progress 4000/4000 ") + File("a"));
  EXPECT_EQ(Events(), (QStringList{QStringLiteral("Complete 4000 a"), QStringLiteral("AllComplete ")}));
  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), Body(4000));
}

TEST_F(DownloaderNetworkTest, SameSaveFileTwiceNeverEndsTheBatchByItself) {
  server.Serve(QStringLiteral("/first"), {"birinci"});
  server.Serve(QStringLiteral("/second"), {"ikinci"});

  downloader.BeginDownload(server.Url(QStringLiteral("/first")), File("a"));
  downloader.BeginDownload(server.Url(QStringLiteral("/second")), File("a"));
  // Waits for the first event instead of the batch end, which does not come here.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Events().isEmpty(); }, WaitMs));
  QTest::qWait(300);  // room for anything else that might arrive

  // The reader runs one read per key: the second replaced the first.
  EXPECT_EQ(Events(), QStringList{QStringLiteral("Complete 6 a")});
  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), QByteArray("ikinci"));
  // The completion marks the first entry with that name as ended (6). The second entry stays at
  // 255, still open, and keeps the batch from ending until everything is cancelled.
  EXPECT_EQ(downloader.FileStates(), (QList<quint8>{0, 6, 255}));

  EXPECT_TRUE(downloader.CancelAllDownload());
  EXPECT_EQ(downloader.FileNames(), QStringList{QString()});
}

// As the main window does: cancel everything once a download has completed.
// The other read is stopped on the wire and reports nothing more.
TEST_F(DownloaderNetworkTest, CompletionWhoseHandlerCancelsAllStopsTheOtherReads) {
  server.Serve(QStringLiteral("/quick"), {"hazır"});
  server.Serve(QStringLiteral("/stall"), {Body(4000), Delivery::Stall});
  QObject::connect(&downloader, &Downloader::DownloadComplete, &downloader,
                   [&](qint32, const QString&) { downloader.CancelAllDownload(); });

  downloader.BeginDownload(server.Url(QStringLiteral("/stall")), File("stall"));
  // The stalled read must be on the wire before the quick one begins. Otherwise the later wait for
  // zero connections could pass without any read having been stopped.
  ASSERT_TRUE(QTest::qWaitFor([this] { return server.OpenConnections() == 1; }, WaitMs));
  downloader.BeginDownload(server.Url(QStringLiteral("/quick")), File("quick"));
  ASSERT_TRUE(WaitForBatchEnd());

  // The handler has emptied the lists by the time the control looks for the finished entry, so the
  // batch ends at once with no failed names. The size 6 counts bytes, as "ı" takes two.
  EXPECT_EQ(Events(), (QStringList{QStringLiteral("Complete 6 quick"), QStringLiteral("AllComplete ")}));
  EXPECT_TRUE(QTest::qWaitFor([this] { return server.OpenConnections() == 0; }, WaitMs));
  // Gives a late event from the stopped read time to show up before the events are counted again.
  QTest::qWait(200);
  EXPECT_EQ(Events().size(), 2);
  EXPECT_FALSE(QFile::exists(File("stall")));
}

TEST_F(DownloaderNetworkTest, DestroyingTheControlStopsItsReads) {
  server.Serve(QStringLiteral("/stall"), {Body(4000), Delivery::Stall});
  // A control of its own, so that it can be destroyed while the shared network manager lives on.
  // The connection must then be closed by the control going away and not by the manager.
  auto own = std::make_unique<Downloader>(network);
  own->BeginDownload(server.Url(QStringLiteral("/stall")), File("a"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return server.OpenConnections() == 1; }, WaitMs));

  own.reset();
  EXPECT_TRUE(QTest::qWaitFor([this] { return server.OpenConnections() == 0; }, WaitMs));
}

TEST_F(DownloaderNetworkTest, OptionsReachTheRead) {
  server.Serve(QStringLiteral("/stall"), {Body(4000), Delivery::Stall});
  server.Serve(QStringLiteral("/plain"), {"x"});
  // The default stall time of 30 seconds is longer than the 10 seconds of WaitMs, so the stalled
  // read can fail within the wait only if this option reached it.
  const QVariantMap timeout{{QStringLiteral("TransferTimeout"), 300}};
  const QVariantMap headers{
      {QStringLiteral("Headers"), QVariantMap{{QStringLiteral("X-Korvalin"), QStringLiteral("deneme")}}}};

  downloader.BeginDownload(server.Url(QStringLiteral("/stall")), File("stall"), timeout);
  downloader.BeginDownload(server.Url(QStringLiteral("/plain")), File("plain"), headers);
  ASSERT_TRUE(WaitForBatchEnd());

  EXPECT_TRUE(Events().contains(QStringLiteral("Error stall")));
  EXPECT_EQ(Events().last(), QStringLiteral("AllComplete |stall"));
  bool sawHeader = false;
  // The space after the path keeps longer paths from matching, and the leading line break makes
  // the header name start its own line.
  for (const QByteArray& request : server.Requests())
    if (request.startsWith("GET /plain ")) sawHeader = request.contains("\r\nX-Korvalin: deneme");
  EXPECT_TRUE(sawHeader);
}

TEST_F(DownloaderNetworkTest, FileUrlsAreReadToo) {
  Write(File("source"), Body(300));
  downloader.BeginDownload(QUrl::fromLocalFile(File("source")).toString(), File("copy"));
  // No file of this name was created, so this read must fail while the one beside it succeeds.
  downloader.BeginDownload(QUrl::fromLocalFile(File("absent")).toString(), File("nothing"));
  ASSERT_TRUE(WaitForBatchEnd());

  // File replies are finished as soon as they exist; each is still reported once.
  EXPECT_EQ(Events().size(), 3) << Events().join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(Events().contains(QStringLiteral("Complete 300 copy")));
  EXPECT_TRUE(Events().contains(QStringLiteral("Error nothing")));
  EXPECT_EQ(Events().last(), QStringLiteral("AllComplete |nothing"));
  EXPECT_EQ(test::FileBytes(File("copy"), "<missing>"), Body(300));
}

TEST_F(DownloaderNetworkTest, LongerOldFileIsReplacedWhole) {
  // Writing the 5 bytes of the new text over this file without cutting it off would leave 4995 old
  // bytes behind them.
  Write(File("a"), Body(5000));
  server.Serve(QStringLiteral("/short"), {"kısa"});
  downloader.BeginDownload(server.Url(QStringLiteral("/short")), File("a"));
  ASSERT_TRUE(WaitForBatchEnd());
  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), QByteArray("kısa"));
}

// What arrives goes to disk at once, beside the save name, and takes the save
// name's place only when all of it has arrived.
TEST_F(DownloaderNetworkTest, BodyIsWrittenBesideTheSaveNameAsItArrives) {
  server.Serve(QStringLiteral("/slow"), {Body(4000), Delivery::Slow});
  QList<qint64> onDiskAtProgress;
  QObject::connect(&downloader, &Downloader::DownloadProgress, &downloader, [&](qint32, qint32, const QString&) {
    qint64 bytes = 0;
    // Names that begin with a dot are listed only with the Hidden flag on Unix. The sizes come
    // from the file system, so data still held in a write buffer is not counted.
    for (const QFileInfo& part : QDir(dir.path()).entryInfoList({QStringLiteral(".a.part-*")}, QDir::Files | QDir::Hidden))
      bytes += part.size();
    // Once the save name exists the part file has given way to it, and a late progress report
    // would add a misleading 0.
    if (!QFile::exists(File("a"))) onDiskAtProgress << bytes;
  });

  downloader.BeginDownload(server.Url(QStringLiteral("/slow")), File("a"));
  ASSERT_TRUE(WaitForBatchEnd());

  ASSERT_GE(onDiskAtProgress.size(), 2);
  // Bytes are already on disk at the first report, but not yet all 4000, so the body is not
  // collected in memory and written at the end.
  EXPECT_GT(onDiskAtProgress.first(), 0);
  EXPECT_LT(onDiskAtProgress.first(), 4000);
  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), Body(4000));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a")});
}

// A server that stops sending ends the download as a failure after the stall
// time, which every read has; data that keeps coming, however slowly, does not.
TEST_F(DownloaderNetworkTest, StalledBodyFailsAfterTheStallTime) {
  // A stall time of 400 ms keeps the test short. This control writes to its own log, so the
  // fixture's wait and Events() do not see it, and the lines below carry full paths.
  Downloader stalling(std::make_unique<NetworkRead>(network, nullptr, std::chrono::milliseconds(400)));
  QStringList stalled;
  RecordEvents(stalling, stalled);
  server.Serve(QStringLiteral("/stall"), {Body(4000), Delivery::Stall});
  // Passes only if the silence between two pieces of this body stays below the 400 ms.
  server.Serve(QStringLiteral("/slow"), {Body(4000), Delivery::Slow});

  stalling.BeginDownload(server.Url(QStringLiteral("/stall")), File("stall"));
  stalling.BeginDownload(server.Url(QStringLiteral("/slow")), File("slow"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !stalled.filter(QStringLiteral("AllComplete")).isEmpty(); }, WaitMs));

  EXPECT_TRUE(stalled.contains(QStringLiteral("Error ") + File("stall")));
  EXPECT_TRUE(stalled.contains(QStringLiteral("Complete 4000 ") + File("slow")));
  EXPECT_EQ(stalled.last(), QStringLiteral("AllComplete |") + File("stall"));
  EXPECT_FALSE(QFile::exists(File("stall")));
  EXPECT_EQ(NetworkRead::DefaultStallTime, std::chrono::seconds(30));
}

// A link planted at the save name is replaced by the file; what it points
// to, here a file outside the folder, is never written.
TEST_F(DownloaderNetworkTest, LinkAtTheSaveNameIsReplacedNotFollowed) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(elsewhere.isValid());
  const QString target = elsewhere.filePath(QStringLiteral("hedef"));
  Write(target, "dokunma");
  // The first argument is the existing file, the second the link to create.
  ASSERT_TRUE(QFile::link(target, File("a")));
  server.Serve(QStringLiteral("/x"), {"yeni"});

  downloader.BeginDownload(server.Url(QStringLiteral("/x")), File("a"));
  ASSERT_TRUE(WaitForBatchEnd());

  EXPECT_EQ(Events().first(), QStringLiteral("Complete 4 a"));
  // Reading the save name would follow a link and still find the new text, so the link itself has
  // to be checked too.
  EXPECT_FALSE(QFileInfo(File("a")).isSymLink());
  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), QByteArray("yeni"));
  EXPECT_EQ(test::FileBytes(target, "<missing>"), QByteArray("dokunma"));
}

}  // namespace
}  // namespace korvalin

// The control's rules, driven through a fake reader so that every
// notification and its order is under the test's control.
#include "download/Downloader.h"

#include "EventLog.h"
#include "QtPrinters.h"
#include "FakeRead.h"

#include "FileBytes.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

// Checks the order of calls, events and entry states in Downloader by feeding it notices from a
// fake reader. The reader's starts and cancels and the control's events go into one shared log, so
// a single list comparison fixes their order. The fake emits its notices directly from the test's
// call, so the effects can be checked on the next line without an event loop. Position 0 of both
// lists is a fixed empty entry; behind it a state is 255 for a begun download, 6 for an ended one
// and 0 for a failed one, and the batch stays open while another state remains.
QStringList Lines(std::initializer_list<const char*> lines) {
  QStringList list;
  for (const char* line : lines) list << QString::fromUtf8(line);
  return list;
}

class DownloaderTest : public testing::Test {
protected:
  // The plain pointer is taken before ownership moves into the control, so it may be used only
  // while the control exists. The recorder is connected first, and its line is therefore in the
  // log before a test's own handler runs.
  DownloaderTest() {
    auto reader = std::make_unique<FakeRead>(log);
    read = reader.get();
    downloader = std::make_unique<Downloader>(std::move(reader));
    RecordEvents(*downloader, log);
  }

  // A file name in the test's own folder, short so the log reads well.
  QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  // The log with the folder taken out of every line.
  QStringList Log() const {
    // Works on a copy and takes the folder out wherever it occurs, so a line naming several files
    // becomes "AllComplete |a|b|d". Progress lines stay, since here the test decides exactly which
    // ones arrive.
    QStringList lines = log;
    lines.replaceInStrings(dir.path() + QLatin1Char('/'), QString());
    return lines;
  }

  QTemporaryDir dir;
  // Declared before the control, so it outlives it: destroying the control cancels reads, and the
  // fake still writes those cancels here.
  QStringList log;
  FakeRead* read = nullptr;
  std::unique_ptr<Downloader> downloader;
};

TEST_F(DownloaderTest, StartsInResetStateAtItsFixedSize) {
  EXPECT_EQ(downloader->FileNames(), QStringList{QString()});
  EXPECT_EQ(downloader->FileStates(), QList<quint8>{0});
  EXPECT_EQ(downloader->size(), QSize(32, 32));
  // Tries a larger size before the control is shown and a smaller one after, as neither may change
  // it.
  downloader->resize(100, 80);
  downloader->show();
  downloader->resize(10, 10);
  EXPECT_EQ(downloader->size(), QSize(32, 32));
}

TEST_F(DownloaderTest, BeginDownloadStartsTheReadBeforeAppendingItsEntry) {
  QList<qsizetype> entriesAtStart;
  // Runs inside StartRead and sees 1 and then 2 entries. Had the entry been appended first, it
  // would see 2 and 3.
  read->onStart = [&] { entriesAtStart << downloader->FileNames().size(); };

  downloader->BeginDownload(QStringLiteral("http://example.test/a"), File("a"), QVariant(42));
  downloader->BeginDownload(QStringLiteral("http://example.test/b"), File("b"));

  EXPECT_EQ(entriesAtStart, (QList<qsizetype>{1, 2}));
  ASSERT_EQ(read->starts.size(), 2);
  EXPECT_EQ(read->starts[0].url, QStringLiteral("http://example.test/a"));
  EXPECT_EQ(read->starts[0].key, File("a"));
  EXPECT_EQ(read->starts[0].options, QVariant(42));
  EXPECT_FALSE(read->starts[1].options.isValid());  // no options: the reader's defaults
  EXPECT_EQ(downloader->FileNames(), (QStringList{QString(), File("a"), File("b")}));
  EXPECT_EQ(downloader->FileStates(), (QList<quint8>{0, 255, 255}));
}

TEST_F(DownloaderTest, ProgressIsRaisedOnlyOnceTheTotalIsKnown) {
  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  // A total of 0 means the size is unknown, so no event follows.
  read->Progress(File("a"), 10, 0);
  read->Progress(File("a"), 10, 100);
  read->Progress(File("elsewhere"), 5, 50);  // progress looks nothing up
  read->Progress(File("a"), 100, 100, 3);

  EXPECT_EQ(Log(), Lines({"StartRead a", "Progress 10/100 a", "Progress 5/50 elsewhere", "Progress 100/100 a"}));
  // The status 3 of the last progress notice is not stored; only a completion changes the state.
  EXPECT_EQ(downloader->FileStates(), (QList<quint8>{0, 255}));
}

TEST_F(DownloaderTest, FailureInProgressCancelsTheReadQuietly) {
  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  // With no total the failure only cancels the read. The next one has a total of 70, so its
  // progress is raised first and the cancel follows. Neither raises an error or changes the state,
  // which is left to the completion.
  read->Progress(File("a"), 0, 0, ReadFailed);
  read->Progress(File("a"), 7, 70, ReadFailed);

  EXPECT_EQ(Log(), Lines({"StartRead a", "CancelRead a", "Progress 7/70 a", "CancelRead a"}));
  EXPECT_EQ(downloader->FileStates(), (QList<quint8>{0, 255}));
}

TEST_F(DownloaderTest, CompletionWritesAndClosesTheFileThenRaisesTheEventThenStoresTheState) {
  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  QByteArray onDisk;
  QList<quint8> statesInHandler;
  QObject::connect(downloader.get(), &Downloader::DownloadComplete, downloader.get(), [&](qint32, const QString& file) {
    onDisk = test::FileBytes(file, "<missing>");
    statesInHandler = downloader->FileStates();
  });

  // The total 1234 differs on purpose from the 7 bytes of data, which shows that the event carries
  // the reader's total and not the size of the content.
  read->Complete(File("a"), ReadEnded, "içerik", 1234);

  EXPECT_EQ(onDisk, QByteArray("içerik"));
  // Still 255 inside the handler: the state is stored only after the event, so a handler cannot
  // tell from the list that its file is done.
  EXPECT_EQ(statesInHandler, (QList<quint8>{0, 255}));
  // The batch ended: its reads are cancelled, the lists reset, then the event.
  EXPECT_EQ(Log(), Lines({"StartRead a", "Complete 1234 a", "CancelRead a", "AllComplete "}));
  EXPECT_EQ(downloader->FileNames(), QStringList{QString()});
  EXPECT_EQ(downloader->FileStates(), QList<quint8>{0});
}

TEST_F(DownloaderTest, FailedCompletionCancelsTheReadAndRaisesError) {
  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  QList<quint8> statesInHandler;
  QObject::connect(downloader.get(), &Downloader::DownloadError, downloader.get(),
          [&](const QString&) { statesInHandler = downloader->FileStates(); });

  read->Complete(File("a"), ReadFailed);

  EXPECT_EQ(statesInHandler, (QList<quint8>{0, 255}));
  // The first cancel belongs to the failure, the second to the end of the batch, which cancels
  // every entry whatever its state. The fake no longer runs the key and just returns false.
  EXPECT_EQ(Log(), Lines({"StartRead a", "CancelRead a", "Error a", "CancelRead a", "AllComplete |a"}));
  EXPECT_FALSE(QFile::exists(File("a")));
}

TEST_F(DownloaderTest, OtherStatusIsStoredAndKeepsTheBatchOpen) {
  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  // A status that is neither ended nor failed raises no event, but it is stored as it is. As 3
  // does not count as finished, the batch waits on.
  read->Complete(File("a"), 3);
  EXPECT_EQ(Log(), Lines({"StartRead a"}));
  EXPECT_EQ(downloader->FileStates(), (QList<quint8>{0, 3}));

  // A later completion for the same key stores its status again.
  read->Complete(File("a"), ReadEnded, "x");
  EXPECT_EQ(Log().last(), QStringLiteral("AllComplete "));
}

TEST_F(DownloaderTest, ThreeDownloadsWithTheSecondFailing) {
  downloader->BeginDownload(QStringLiteral("u1"), File("a"));
  downloader->BeginDownload(QStringLiteral("u2"), File("b"));
  downloader->BeginDownload(QStringLiteral("u3"), File("c"));

  read->Complete(File("b"), ReadFailed);
  // The failed entry goes from 255 to 0, the same value the fixed first entry has, and the batch
  // goes on with the two others.
  EXPECT_EQ(downloader->FileStates(), (QList<quint8>{0, 255, 0, 255}));
  read->Complete(File("a"), ReadEnded, "A");
  EXPECT_EQ(downloader->FileStates(), (QList<quint8>{0, 6, 0, 255}));
  read->Complete(File("c"), ReadEnded, "C");

  // The final cancels follow the order of the entries, a, b, c, although the completions came as
  // b, a, c.
  EXPECT_EQ(Log(), Lines({"StartRead a", "StartRead b", "StartRead c", "CancelRead b", "Error b", "Complete 1 a",
                          "Complete 1 c", "CancelRead a", "CancelRead b", "CancelRead c", "AllComplete |b"}));
  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), QByteArray("A"));
  EXPECT_EQ(test::FileBytes(File("c"), "<missing>"), QByteArray("C"));
  EXPECT_EQ(downloader->FileNames(), QStringList{QString()});
}

TEST_F(DownloaderTest, FailedNamesFollowTheOrderDownloadsWereBegun) {
  for (const char* name : {"a", "b", "c", "d"}) downloader->BeginDownload(QStringLiteral("u"), File(name));
  // The failures arrive as d, b, a but are listed as a, b, d, because the names are gathered from
  // the entries when the batch ends. The successful c is left out.
  read->Complete(File("d"), ReadFailed);
  read->Complete(File("b"), ReadFailed);
  read->Complete(File("c"), ReadEnded, "C");
  read->Complete(File("a"), ReadFailed);
  EXPECT_EQ(Log().last(), QStringLiteral("AllComplete |a|b|d"));
}

TEST_F(DownloaderTest, CompletionForAnUnknownKeyStillWritesAndEndsTheEmptyBatch) {
  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  downloader->CancelAllDownload();
  // The entry is gone, yet the data is still written and the event raised. With no open entry
  // left, the batch then ends at once.
  read->Complete(File("a"), ReadEnded, "late");
  read->Complete(File("b"), ReadFailed);

  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), QByteArray("late"));
  // The failed b is not named in the last line, since only entries can be listed as failed and it
  // never had one.
  EXPECT_EQ(Log(), Lines({"StartRead a", "CancelRead a", "Complete 4 a", "AllComplete ", "CancelRead b", "Error b",
                          "AllComplete "}));
  EXPECT_EQ(downloader->FileNames(), QStringList{QString()});
}

TEST_F(DownloaderTest, SameSaveFileTwiceUpdatesOnlyTheFirstEntry) {
  downloader->BeginDownload(QStringLiteral("u1"), File("a"));
  downloader->BeginDownload(QStringLiteral("u2"), File("a"));
  read->Complete(File("a"), ReadEnded, "1");
  read->Complete(File("a"), ReadFailed);
  // Both completions find the first entry with this name, which goes from 255 to 6 and then to 0.
  // The second is never reached and stays at 255, so the batch cannot end by itself.
  EXPECT_EQ(downloader->FileStates(), (QList<quint8>{0, 0, 255}));
  EXPECT_FALSE(Log().join(QLatin1Char('\n')).contains(QStringLiteral("AllComplete")));

  EXPECT_TRUE(downloader->CancelAllDownload());
  // One cancel for each entry, although both carry the same key.
  EXPECT_EQ(Log().mid(Log().size() - 2), Lines({"CancelRead a", "CancelRead a"}));
  EXPECT_EQ(downloader->FileNames(), QStringList{QString()});
}

TEST_F(DownloaderTest, CancelAllDownloadCancelsEveryEntryInOrderAndRaisesNothing) {
  EXPECT_TRUE(downloader->CancelAllDownload());
  // The fixed empty entry at position 0 is not passed to the reader.
  EXPECT_TRUE(log.isEmpty());

  for (const char* name : {"a", "b", "c"}) downloader->BeginDownload(QStringLiteral("u"), File(name));
  read->Complete(File("b"), ReadEnded, "B");  // finished entries are cancelled too
  log.clear();
  EXPECT_TRUE(downloader->CancelAllDownload());
  EXPECT_EQ(Log(), Lines({"CancelRead a", "CancelRead b", "CancelRead c"}));
  EXPECT_EQ(downloader->FileNames(), QStringList{QString()});
  EXPECT_EQ(downloader->FileStates(), QList<quint8>{0});
}

// The main window cancels everything from inside its completion and error
// handlers; the control then finds no entry and ends the empty batch.
TEST_F(DownloaderTest, HandlerThatCancelsAllInsideAnEventIsSafe) {
  QObject::connect(downloader.get(), &Downloader::DownloadComplete, downloader.get(),
          [&](qint32, const QString&) { downloader->CancelAllDownload(); });
  QObject::connect(downloader.get(), &Downloader::DownloadError, downloader.get(),
          [&](const QString&) { downloader->CancelAllDownload(); });

  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  downloader->BeginDownload(QStringLiteral("u"), File("b"));
  read->Complete(File("a"), ReadEnded, "A");
  // The handler's cancels come between the completion and the end of the batch. The lists are
  // empty when the control goes on, so a is not marked again and no name is listed.
  EXPECT_EQ(Log(), Lines({"StartRead a", "StartRead b", "Complete 1 a", "CancelRead a", "CancelRead b",
                          "AllComplete "}));

  log.clear();
  downloader->BeginDownload(QStringLiteral("u"), File("c"));
  downloader->BeginDownload(QStringLiteral("u"), File("d"));
  read->Complete(File("d"), ReadFailed);
  // The first cancel of d comes from the failure itself, before the event; c and d are then
  // cancelled by the handler. The last line does not name d, because its entry was removed before
  // the failed names were gathered.
  EXPECT_EQ(Log(), Lines({"StartRead c", "StartRead d", "CancelRead d", "Error d", "CancelRead c", "CancelRead d",
                          "AllComplete "}));
  EXPECT_EQ(downloader->FileNames(), QStringList{QString()});
}

TEST_F(DownloaderTest, HandlerMayBeginANewBatchWhenOneEnds) {
  QObject::connect(downloader.get(), &Downloader::DownloadAllComplete, downloader.get(), [&](const QStringList&) {
    // The count of starts limits this to the first batch, so the end of a later one would not
    // begin yet another.
    if (read->starts.size() == 1) downloader->BeginDownload(QStringLiteral("u"), File("next"));
  });
  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  read->Complete(File("a"), ReadEnded, "A");

  // The new entry survives because the lists are reset before the event is raised. A reset after
  // it would wipe out what the handler had just begun.
  EXPECT_EQ(downloader->FileNames(), (QStringList{QString(), File("next")}));
  EXPECT_EQ(downloader->FileStates(), (QList<quint8>{0, 255}));
}

TEST_F(DownloaderTest, DownloadBegunInsideCompletionKeepsTheBatchOpen) {
  QObject::connect(downloader.get(), &Downloader::DownloadComplete, downloader.get(), [&](qint32, const QString& file) {
    // Only a begins a follow-up, otherwise the completion of b would begin b again.
    if (file == File("a")) downloader->BeginDownload(QStringLiteral("u"), File("b"));
  });
  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  read->Complete(File("a"), ReadEnded, "A");

  // The entry of b was appended before the state of a was stored. The 6 still lands on a, and the
  // open b keeps the batch from ending.
  EXPECT_EQ(downloader->FileStates(), (QList<quint8>{0, 6, 255}));
  EXPECT_FALSE(Log().join(QLatin1Char('\n')).contains(QStringLiteral("AllComplete")));
  read->Complete(File("b"), ReadEnded, "B");
  EXPECT_EQ(Log().last(), QStringLiteral("AllComplete "));
}

// A reader may report a cancelled read from inside CancelRead; cancelling a
// batch must then neither loop over changing lists nor revive an entry.
TEST_F(DownloaderTest, ReaderThatCompletesWhileCancellingIsSafe) {
  // Each cancel now sends a failed completion back into the control, which cancels the same key
  // again and raises an error. The fake drops the key before it reports, so the inner cancel finds
  // nothing and the nesting stops there.
  read->reportCancelledAtOnce = true;
  for (const char* name : {"a", "b", "c"}) downloader->BeginDownload(QStringLiteral("u"), File(name));
  log.clear();

  EXPECT_TRUE(downloader->CancelAllDownload());

  EXPECT_EQ(Log().count(QStringLiteral("Error a")), 1);
  EXPECT_EQ(Log().count(QStringLiteral("Error c")), 1);
  // One line for each of the three reads, all without names: the lists were already empty when the
  // first cancel was reported.
  EXPECT_EQ(Log().filter(QStringLiteral("AllComplete")), Lines({"AllComplete ", "AllComplete ", "AllComplete "}));
  EXPECT_EQ(downloader->FileNames(), QStringList{QString()});
  EXPECT_EQ(downloader->FileStates(), QList<quint8>{0});
}

TEST_F(DownloaderTest, DestructionCancelsEveryEntryOrNothing) {
  downloader.reset();
  EXPECT_TRUE(log.isEmpty());

  auto reader = std::make_unique<FakeRead>(log);
  FakeRead* second = reader.get();
  // No recorder is connected to this control, so the log shows only what its reader is told.
  auto withEntries = std::make_unique<Downloader>(std::move(reader));
  withEntries->BeginDownload(QStringLiteral("u"), File("a"));
  withEntries->BeginDownload(QStringLiteral("u"), File("b"));
  second->Complete(File("a"), ReadEnded, "A");
  log.clear();
  withEntries.reset();
  // The finished a is still an entry while b is open, so it is cancelled as well.
  EXPECT_EQ(Log(), Lines({"CancelRead a", "CancelRead b"}));
}

// A download whose file cannot be written has failed, even though all its
// data arrived.
TEST_F(DownloaderTest, FileThatCannotBeWrittenIsAFailure) {
  // The folder "yok" is not created, so the file cannot be opened for writing, and the control
  // must not create the folder either.
  const QString target = dir.filePath(QStringLiteral("yok/a"));
  downloader->BeginDownload(QStringLiteral("u"), target);
  downloader->BeginDownload(QStringLiteral("u"), File("b"));
  read->Complete(target, ReadEnded, "A");
  // The reader reported the end with all data, but the stored state is 0 as for a failed read, so
  // the name appears in the list at the end.
  EXPECT_EQ(downloader->FileStates(), (QList<quint8>{0, 0, 255}));
  read->Complete(File("b"), ReadEnded, "B");

  // Unlike a failed read, this failure brings no cancel before its error, as the read itself has
  // ended. The key is cancelled only with the others when the batch ends.
  EXPECT_EQ(Log(), Lines({"StartRead yok/a", "StartRead b", "Error yok/a", "Complete 1 b", "CancelRead yok/a",
                          "CancelRead b", "AllComplete |yok/a"}));
  EXPECT_FALSE(QFile::exists(target));
}

TEST_F(DownloaderTest, NewContentReplacesALongerFileWhole) {
  {
    // The inner block closes the file, so its 1000 bytes are on disk before the download replaces
    // them with 5.
    QFile old(File("a"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(1000, 'x'));
  }
  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  read->Complete(File("a"), ReadEnded, "kısa");
  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), QByteArray("kısa"));

  // Empty content leaves an empty file.
  downloader->BeginDownload(QStringLiteral("u"), File("a"));
  // The first batch has ended and its entry is gone, so the same name starts a new batch here. An
  // empty body counts as success and must replace the old content too.
  read->Complete(File("a"), ReadEnded, QByteArray());
  EXPECT_EQ(test::FileBytes(File("a"), "<missing>"), QByteArray());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("a")});  // no temporary left
}

}  // namespace
}  // namespace korvalin

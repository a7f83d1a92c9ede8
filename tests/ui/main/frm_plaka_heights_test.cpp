// The window's two heights: the host's first address at load, the one-shot
// timer, and the online query's marker file arriving through a download.
#include "MainWindowFixture.h"
#include "net/HostProbe.h"
#include "TestHttpServer.h"

#include "download/Downloader.h"
#include "version/Version.h"

#include <QFile>
#include <QLabel>
#include <QSignalSpy>

namespace korvalin::test {
namespace {

class MainWindowHeights : public MainWindowFixture {
protected:
  Downloader* DownloadControl() const { return Child<Downloader>(QStringLiteral("downloadControl")); }
  QTimer* LoadTimer() const { return window->findChild<QTimer*>(QStringLiteral("loadTimer")); }

  void WriteMarker() const {
    QFile marker(window->MarkerFilePath());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  }

  // Runs one download of the control to its end.
  void Download(const QString& url, const QString& saveFile) const {
    // The spies are connected before the download begins, so a signal sent early is not lost.
    QSignalSpy batchEnded(DownloadControl(), &Downloader::DownloadAllComplete);
    QSignalSpy completed(DownloadControl(), &Downloader::DownloadComplete);
    QSignalSpy failed(DownloadControl(), &Downloader::DownloadError);
    DownloadControl()->BeginDownload(url, saveFile);
    // Success and failure both end this wait, so the helper also serves the test of a failed
    // download. The second wait lets the whole batch finish before the caller checks the window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed.size() + failed.size() > 0; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return batchEnded.size() > 0; }, 5000));
  }
};

struct AddressCase {
  const char* addressList;
  int height;
};

// Puts a list of several addresses on one line by showing each line break as a space.
void PrintTo(const AddressCase& c, std::ostream* os) {
  *os << '"' << QString::fromUtf8(c.addressList).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).toStdString()
      << "\" -> " << c.height;
}

// "10_20_30_40_then_192_168_1_10_compact": the list in letters, digits and
// underscores, then the height it gives.
std::string AddressCaseName(const testing::TestParamInfo<AddressCase>& info) {
  // Done before the loop, which would otherwise turn each line break into two bare underscores.
  QString list = QString::fromUtf8(info.param.addressList).replace(QStringLiteral("\r\n"), QStringLiteral("_then_"));
  QString name;
  // GoogleTest wants ASCII names. The ğ of "Belli Değil" is a letter but lies above 127, so the
  // name becomes Belli_De_il_compact.
  for (const QChar c : list) name += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QLatin1Char('_');
  if (name.isEmpty()) name = QStringLiteral("empty_list");
  return (name + (info.param.height == 408 ? QStringLiteral("_compact") : QStringLiteral("_expanded"))).toStdString();
}

class FirstAddressDecides : public MainWindowHeights, public testing::WithParamInterface<AddressCase> {};

TEST_P(FirstAddressDecides, TheHeight) {
  // HostAt answers within the call, so the height is already settled when Open returns.
  frmPlaka& w = Open(kTurkish, HostAt(QString::fromLatin1(GetParam().addressList)));
  EXPECT_EQ(w.height(), GetParam().height);
  EXPECT_EQ(Child(QStringLiteral("frameOutline"))->geometry(), QRect(0, 0, 432, GetParam().height));
  EXPECT_EQ(Child<QLabel>(QStringLiteral("versionLabel"))->text(), VersionText());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, FirstAddressDecides,
    testing::Values(AddressCase{"10.20.30.40", 408}, AddressCase{"10.0.5.1", 627},
                    AddressCase{"192.168.1.10", 627}, AddressCase{"127.0.0.1", 627},
                    AddressCase{"10.20.30.40\r\n192.168.1.10", 408}, AddressCase{"192.168.1.10\r\n10.20.30.40", 627},
                    // Failure texts and an empty list have no dotted address.
                    AddressCase{"Tesbit Edilemiyor", 408}, AddressCase{"Belli Değil", 408}, AddressCase{"", 408}),
    AddressCaseName);

TEST_F(MainWindowHeights, ProbeThatEndedTheProcessStopsTheLoad) {
  int asked = 0;
  frmPlaka& w = Open(kTurkish, [&asked](QObject*, const HostIdentityAnswer& answer) {
    ++asked;
    answer(Error(HostProbeError::ProcessEnded, QStringLiteral("Winsock.dll is not responding.")));
  });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(w.height(), 408);
  // The label tells how far the load got. It keeps its initial text here, while a probe that has
  // not answered yet still lets the version be filled in.
  EXPECT_EQ(Child<QLabel>(QStringLiteral("versionLabel"))->text(), QStringLiteral("Versiyon"));
}

// A resolver that answers after the window has shown: the same rule applies
// when the answer comes, and without one the window stays compact.
TEST_F(MainWindowHeights, ALateAnswerDecidesWhenItComes) {
  struct Case {
    const char* addressList;
    int height;
  };
  for (const Case c : {Case{"192.168.1.10", 627}, Case{"10.20.30.40", 408}, Case{"Tesbit Edilemiyor", 408}}) {
    HostIdentityAnswer pending;
    // Keeps the callback instead of calling it, so the test can look at the window before the
    // answer and then deliver it by hand.
    frmPlaka& w = Open(kTurkish, [&pending](QObject*, HostIdentityAnswer answer) { pending = std::move(answer); });
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.height(), 408);
    EXPECT_EQ(Child<QLabel>(QStringLiteral("versionLabel"))->text(), VersionText());

    ASSERT_TRUE(pending);
    pending(HostIdentity{QStringLiteral("masa"), QString::fromUtf8(c.addressList)});
    EXPECT_EQ(w.height(), c.height) << c.addressList;
    EXPECT_EQ(Child(QStringLiteral("frameOutline"))->geometry(), QRect(0, 0, 432, c.height));
  }
}

TEST_F(MainWindowHeights, TimerFiresOnceAndExpandsOnlyAfterAnOnlineQuery) {
  // Waiting for the window to become active could outlast the 100 ms timer, and the next check
  // needs it still running.
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")), /*untilActive=*/false);
  ASSERT_TRUE(LoadTimer()->isActive());
  EXPECT_EQ(LoadTimer()->interval(), 100);
  // A repeating timer would stay active and fail this wait. With the flag unset, firing leaves the
  // height alone.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !LoadTimer()->isActive(); }, 2000));
  EXPECT_EQ(w.height(), 408);

  window.reset();
  onlineQueryReady = true;
  frmPlaka& again = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")), /*untilActive=*/false);
  // The flag does not act at load: the window opens compact and grows only when the timer fires.
  EXPECT_EQ(again.height(), 408);
  EXPECT_TRUE(QTest::qWaitFor([&] { return again.height() == 627; }, 2000));
  EXPECT_FALSE(LoadTimer()->isActive());
}

TEST_F(MainWindowHeights, DownloadControlNeverShows) {
  // This address gives the full height, so the control is checked where the window shows the most.
  Open(kTurkish, HostAt(QStringLiteral("192.168.1.10")));
  EXPECT_FALSE(DownloadControl()->isVisible());
  EXPECT_EQ(DownloadControl()->size(), QSize(32, 32));
}

TEST_F(MainWindowHeights, ArrivingMarkerFileExpandsForGood) {
  TestHttpServer server;
  ASSERT_TRUE(server.Start());
  server.Serve(QStringLiteral("/sorgu.txt"), {QByteArray("tamam")});
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")));

  // The path it is saved to makes this download the marker.
  Download(server.Url(QStringLiteral("/sorgu.txt")), w.MarkerFilePath());
  // The window sets the fixture's flag itself.
  EXPECT_TRUE(onlineQueryReady);
  EXPECT_EQ(w.height(), 627);
  EXPECT_EQ(Child(QStringLiteral("frameOutline"))->geometry(), QRect(0, 0, 432, 627));
  EXPECT_FALSE(QFile::exists(w.MarkerFilePath()));  // seen once, then deleted
  // One entry remains, with a blank name; an empty list would not match.
  EXPECT_EQ(DownloadControl()->FileNames(), QStringList{QString()});
}

TEST_F(MainWindowHeights, OtherDownloadsChangeNothing) {
  TestHttpServer server;
  ASSERT_TRUE(server.Start());
  server.Serve(QStringLiteral("/other.txt"), {QByteArray("x")});
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")));

  Download(server.Url(QStringLiteral("/other.txt")), PathOf(QStringLiteral("other.txt")));
  EXPECT_FALSE(onlineQueryReady);
  EXPECT_EQ(w.height(), 408);
  // Unlike the marker, an ordinary file stays on disk.
  EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("other.txt"))));
}

TEST_F(MainWindowHeights, FailedDownloadDeletesAMarkerWithoutExpanding) {
  TestHttpServer server;
  ASSERT_TRUE(server.Start());
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")));
  // Written after Open because the path comes from the window, and before the download so that it
  // is there when the failure is handled.
  WriteMarker();

  // The server has nothing at this path, so the download ends in an error. That still removes the
  // marker, but sets no flag and leaves the height at 408.
  Download(server.Url(QStringLiteral("/missing")), PathOf(QStringLiteral("missing.txt")));
  EXPECT_FALSE(QFile::exists(w.MarkerFilePath()));
  EXPECT_FALSE(onlineQueryReady);
  EXPECT_EQ(w.height(), 408);
}

}  // namespace
}  // namespace korvalin::test

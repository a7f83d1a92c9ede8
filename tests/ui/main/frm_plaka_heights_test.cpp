// The window's two heights: the host's first address at load, the one-shot
// timer, and the online query's marker file arriving through a download.
#include "MainWindowFixture.h"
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
  void SetUp() override {
    MainWindowFixture::SetUp();
    frmPlaka::OnlineQueryReady = false;
  }
  void TearDown() override {
    MainWindowFixture::TearDown();
    frmPlaka::OnlineQueryReady = false;
  }

  Downloader* Downloader1() const { return Child<Downloader>(QStringLiteral("Downloader1")); }
  QTimer* Timer1() const { return window->findChild<QTimer*>(QStringLiteral("Timer1")); }

  void WriteMarker() const {
    QFile marker(window->MarkerFilePath());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  }

  // Runs one download of the control to its end.
  void Download(const QString& url, const QString& saveFile) const {
    QSignalSpy batchEnded(Downloader1(), &Downloader::DownloadAllComplete);
    QSignalSpy completed(Downloader1(), &Downloader::DownloadComplete);
    QSignalSpy failed(Downloader1(), &Downloader::DownloadError);
    Downloader1()->BeginDownload(url, saveFile);
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed.size() + failed.size() > 0; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return batchEnded.size() > 0; }, 5000));
  }
};

struct AddressCase {
  const char* addressList;
  int height;
};

class FirstAddressDecides : public MainWindowHeights, public testing::WithParamInterface<AddressCase> {};

TEST_P(FirstAddressDecides, TheHeight) {
  frmPlaka& w = Open(kTurkish, HostAt(QString::fromLatin1(GetParam().addressList)));
  EXPECT_EQ(w.height(), GetParam().height);
  EXPECT_EQ(Child(QStringLiteral("Shape1"))->geometry(), QRect(0, 0, 432, GetParam().height));
  EXPECT_EQ(Child<QLabel>(QStringLiteral("Label4_0"))->text(), VersionText());
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, FirstAddressDecides,
    testing::Values(AddressCase{"10.20.30.40", 408}, AddressCase{"10.0.5.1", 627},
                    AddressCase{"192.168.1.10", 627}, AddressCase{"127.0.0.1", 627},
                    AddressCase{"10.20.30.40\r\n192.168.1.10", 408}, AddressCase{"192.168.1.10\r\n10.20.30.40", 627},
                    // Failure texts and an empty list have no dotted address.
                    AddressCase{"Tesbit Edilemiyor", 408}, AddressCase{"Belli Değil", 408}, AddressCase{"", 408}));

TEST_F(MainWindowHeights, ProbeThatEndedTheProcessStopsTheLoad) {
  int asked = 0;
  frmPlaka& w = Open(kTurkish, [&asked] {
    ++asked;
    return std::optional<HostIdentity>();
  });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(w.height(), 408);
  EXPECT_EQ(Child<QLabel>(QStringLiteral("Label4_0"))->text(), QStringLiteral("Versiyon"));
}

TEST_F(MainWindowHeights, TimerFiresOnceAndExpandsOnlyAfterAnOnlineQuery) {
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")), /*untilActive=*/false);
  ASSERT_TRUE(Timer1()->isActive());
  EXPECT_EQ(Timer1()->interval(), 100);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Timer1()->isActive(); }, 2000));
  EXPECT_EQ(w.height(), 408);

  window.reset();
  frmPlaka::OnlineQueryReady = true;
  frmPlaka& again = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")), /*untilActive=*/false);
  EXPECT_EQ(again.height(), 408);
  EXPECT_TRUE(QTest::qWaitFor([&] { return again.height() == 627; }, 2000));
  EXPECT_FALSE(Timer1()->isActive());
}

TEST_F(MainWindowHeights, DownloadControlNeverShows) {
  Open(kTurkish, HostAt(QStringLiteral("192.168.1.10")));
  EXPECT_FALSE(Downloader1()->isVisible());
  EXPECT_EQ(Downloader1()->size(), QSize(32, 32));
}

TEST_F(MainWindowHeights, ArrivingMarkerFileExpandsForGood) {
  TestHttpServer server;
  ASSERT_TRUE(server.Start());
  server.Serve(QStringLiteral("/sorgu.txt"), {QByteArray("tamam")});
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")));

  Download(server.Url(QStringLiteral("/sorgu.txt")), w.MarkerFilePath());
  EXPECT_TRUE(frmPlaka::OnlineQueryReady);
  EXPECT_EQ(w.height(), 627);
  EXPECT_EQ(Child(QStringLiteral("Shape1"))->geometry(), QRect(0, 0, 432, 627));
  EXPECT_FALSE(QFile::exists(w.MarkerFilePath()));  // seen once, then deleted
  EXPECT_EQ(Downloader1()->FileNames(), QStringList{QString()});
}

TEST_F(MainWindowHeights, OtherDownloadsChangeNothing) {
  TestHttpServer server;
  ASSERT_TRUE(server.Start());
  server.Serve(QStringLiteral("/other.txt"), {QByteArray("x")});
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")));

  Download(server.Url(QStringLiteral("/other.txt")), PathOf(QStringLiteral("other.txt")));
  EXPECT_FALSE(frmPlaka::OnlineQueryReady);
  EXPECT_EQ(w.height(), 408);
  EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("other.txt"))));
}

TEST_F(MainWindowHeights, FailedDownloadDeletesAMarkerWithoutExpanding) {
  TestHttpServer server;
  ASSERT_TRUE(server.Start());
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")));
  WriteMarker();

  Download(server.Url(QStringLiteral("/missing")), PathOf(QStringLiteral("missing.txt")));
  EXPECT_FALSE(QFile::exists(w.MarkerFilePath()));
  EXPECT_FALSE(frmPlaka::OnlineQueryReady);
  EXPECT_EQ(w.height(), 408);
}

}  // namespace
}  // namespace korvalin::test

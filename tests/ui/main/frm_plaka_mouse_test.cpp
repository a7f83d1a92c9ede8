// Dragging the window, the link regions, "Hazırlayan", "Kapat" and the pointers.
#include "MainWindowFixture.h"

#include <QFile>
#include <QLineEdit>

namespace korvalin::test {
namespace {

class MainWindowMouse : public MainWindowFixture {
protected:
  // Presses at `from` in the window, moves by `by` and releases. Returns how
  // far the window moved.
  QPoint Drag(QPoint from, QPoint by) {
    QWidget* under = window->childAt(from);
    QWidget* target = under ? under : window.get();
    const QPoint local = target->mapFrom(window.get(), from);
    const QPoint before = window->pos();
    QTest::mousePress(target, Qt::LeftButton, {}, local);
    // The window moves under the pointer; each step is relative to where the
    // pressed point now is.
    for (int step = 1; step <= 2; ++step)
      QTest::mouseMove(target, local + by * step / 2 - (window->pos() - before));
    QTest::mouseRelease(target, Qt::LeftButton, {}, local + by - (window->pos() - before));
    return window->pos() - before;
  }

  void ClickAt(QPoint at) {
    QWidget* under = window->childAt(at);
    ASSERT_NE(under, nullptr);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(window.get(), at));
  }
};

TEST_F(MainWindowMouse, DraggingTheUpperPictureMovesTheWindow) {
  Open();
  for (const QPoint from : {QPoint(20, 200), QPoint(300, 15), QPoint(420, 60)}) {
    ASSERT_EQ(window->childAt(from)->objectName(), QStringLiteral("upperPicture"));
    const QPoint start = window->pos();
    EXPECT_EQ(Drag(from, QPoint(50, 30)), QPoint(50, 30)) << from.x() << "," << from.y();
    EXPECT_FALSE(window->Dragging());
    // Moving the mouse after the release leaves the window where it is.
    QTest::mouseMove(window->childAt(from), from);
    EXPECT_EQ(window->pos(), start + QPoint(50, 30));
  }
}

// The window system is asked first; where it takes the move over, the window
// leaves its position alone, and where it refuses, the window moves itself.
TEST_F(MainWindowMouse, APressOnThePictureAsksTheWindowSystemToMoveTheWindow) {
  Open();
  const QPoint from(20, 200);
  systemMove.takesOver = true;
  EXPECT_EQ(Drag(from, QPoint(50, 30)), QPoint(0, 0));
  EXPECT_FALSE(window->Dragging());
  ASSERT_EQ(systemMove.asked.size(), 1u);
  EXPECT_EQ(systemMove.asked.front(), window.get());

  systemMove.takesOver = false;
  EXPECT_EQ(Drag(from, QPoint(50, 30)), QPoint(50, 30));
  EXPECT_EQ(systemMove.asked.size(), 2u);
}

// A press inside a label's box, also where it shows no text, the plate box,
// the button or the lower picture starts no drag.
TEST_F(MainWindowMouse, DraggingFromAnyOtherControlLeavesTheWindowInPlace) {
  Open();
  for (const char* name : {"cityLabel", "districtLabel", "districtShadow", "exampleCaption", "creditsLabel", "versionLabel", "dateLabel",
                           "plateBox", "findButton", "lowerPicture", "onlineQueryLink", "promotionLink"}) {
    const QWidget* control = Child(QString::fromLatin1(name));
    ASSERT_NE(control, nullptr);
    const QPoint from = TopmostPointOf(control);
    EXPECT_EQ(Drag(from, QPoint(40, 25)), QPoint(0, 0)) << name;
    EXPECT_FALSE(window->Dragging()) << name;
  }
  // "Kapat" would end the process on release, so only press and move there.
  QWidget* close = Child(QStringLiteral("closeLabel"));
  QTest::mousePress(close, Qt::LeftButton, {}, QPoint(10, 10));
  QTest::mouseMove(close, QPoint(40, 30));
  EXPECT_EQ(window->pos(), QPoint(296, 67));
  EXPECT_FALSE(window->Dragging());
  EXPECT_TRUE(systemMove.asked.empty());
}

TEST_F(MainWindowMouse, LinksOpenTheirAddressesThroughTheShell) {
  Open();
  const struct { QPoint at; const QString& address; } links[] = {
      {{200, 350}, frmPlaka::kOnlineQueryAddress},
      {{200, 406}, frmPlaka::kOnlineQueryAddress},  // just above the compact window's bottom row
      {{200, 407}, frmPlaka::kPromotionAddress},    // the bottom row
  };
  for (const auto& link : links) {
    shell.requests.clear();
    ClickAt(link.at);
    ASSERT_EQ(shell.requests.size(), 1u) << link.at.y();
    const ShellOpenRequest& r = shell.requests.front();
    EXPECT_EQ(r.owner, window.get());
    EXPECT_EQ(r.verb, QStringLiteral("open"));
    EXPECT_EQ(r.file, link.address);
    EXPECT_EQ(r.parameters, QString());
    EXPECT_EQ(r.directory, Dir());
    EXPECT_EQ(r.show, ShowCommand::Restore);
  }
  EXPECT_EQ(frmPlaka::kOnlineQueryAddress.right(26), QStringLiteral("/?from=KorvalinOnlineSorgu"));
  EXPECT_EQ(frmPlaka::kPromotionAddress.right(15), QStringLiteral("/?from=Korvalin"));
}

TEST_F(MainWindowMouse, ExpandedWindowShowsThePromotionalRegion) {
  Open(kTurkish, HostAt(QStringLiteral("192.168.1.10")));
  ClickAt({200, 550});
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests.front().file, frmPlaka::kPromotionAddress);
}

TEST_F(MainWindowMouse, PlacesOutsideTheLinkRegionsOpenNothing) {
  Open();
  for (const QPoint at : {QPoint(8, 350), QPoint(300, 15), QPoint(100, 200)}) ClickAt(at);
  // A press that leaves the region before the release is no click.
  QWidget* link = Child(QStringLiteral("onlineQueryLink"));
  QTest::mousePress(link, Qt::LeftButton, {}, QPoint(100, 50));
  QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(100, -60));
  QTest::mouseClick(link, Qt::RightButton, {}, QPoint(100, 50));
  EXPECT_TRUE(shell.requests.empty());
  EXPECT_EQ(terminator.calls, 0);
}

TEST_F(MainWindowMouse, HazirlayanShowsTheAboutWindow) {
  Open();
  QWidget* credits = Child(QStringLiteral("creditsLabel"));
  QTest::mouseClick(credits, Qt::LeftButton, {}, QPoint(40, 7));
  QTest::mouseClick(credits, Qt::LeftButton, {}, QPoint(40, 7));
  EXPECT_EQ(aboutCalls, 2);  // the about window itself keeps to one copy
  EXPECT_TRUE(shell.requests.empty());
}

TEST_F(MainWindowMouse, KapatDeletesTheDatabaseFileAndEndsTheProcess) {
  Open();
  auto* box = Child<QLineEdit>(QStringLiteral("plateBox"));
  QTest::keyClicks(box, QStringLiteral("gma12"));
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_TRUE(QFile::exists(DatabasePath()));

  QTest::mouseClick(Child(QStringLiteral("closeLabel")), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(QFile::exists(DatabasePath()));
  EXPECT_EQ(terminator.calls, 1);
}

TEST_F(MainWindowMouse, KapatWithoutALookupRemovesALeftoverFile) {
  {
    QFile leftover(DatabasePath());
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("from an earlier run");
  }
  Open();
  ASSERT_TRUE(QFile::exists(DatabasePath())) << "nothing is extracted at start";
  QTest::mouseClick(Child(QStringLiteral("closeLabel")), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(QFile::exists(DatabasePath()));
  EXPECT_EQ(terminator.calls, 1);
}

}  // namespace
}  // namespace korvalin::test

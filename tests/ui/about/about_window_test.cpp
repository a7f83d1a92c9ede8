/*
 * Drives the real about window with key presses, mouse clicks and accessibility calls, and checks
 * its look, layout, links, buttons, shape and texts. The fixture owns fakes of the platform layers
 * and hands them to ShowAboutWindow, so a launch, a link or a message ends up as a record that the
 * test reads back. A window has to be shown before keys or clicks are sent, because they go to its
 * native window handle. Closing deletes the window some time later, so tests that close it hold a
 * QPointer and wait for that to become null.
 */
#include "i18n/Translations.h"
#include "ui/about/AboutWindow.h"
#include "ui/about/frmAbout.h"
#include "ui/common/ScreenCentre.h"
#include "version/Version.h"

#include "PlatformFakes.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <iostream>

namespace korvalin {
namespace {

using namespace korvalin::test;

const QString kHomePage = QStringLiteral("https://www.korvalin.example/");
const QString kCompanyPage = QStringLiteral("https://www.korvalinyazilim.example/");
// This path is only recorded and compared by the fakes; no program is run.
const QString kTool = QStringLiteral("/usr/bin/hardinfo");

// One row shorter than the 406-pixel window, so the last row has no artwork over it. The default
// colour is not the key colour, so a window with this picture stays whole.
QImage Picture(QColor colour = QColor(0x33, 0x66, 0x99)) {
  QImage image(560, 405, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

// At 32 x 32 its middle is (16, 16), the hot spot the cursor test expects.
QImage Hand() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::black);
  return image;
}

// Holds the fakes and the screen rectangle a window is opened with. The members outlive the
// window, since TearDown deletes what is still open before the fixture itself is destroyed.
class AboutWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A system-information tool that starts, so each launch shows as a start.
    systemInfo.program = kTool;
    // The fake starter reports success only for texts in this list.
    starter.startable = {kTool};
  }

  // Removes windows a test left open. ShowAboutWindow gives back a window that is already open, so
  // a leftover would reach the next test still tied to this fixture's fakes. The list of top-level
  // widgets is a copy, so deleting inside the loop does not disturb it.
  void TearDown() override {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<frmAbout*>(widget)) delete widget;
  }

  // The screen is passed as a function that reads the member when it is called, so a test can
  // change the screen before it opens another window.
  AboutDependencies Dependencies(QImage picture = Picture()) {
    return {shell, messages, systemInfo, starter, AboutArtwork{std::move(picture), Hand(), QIcon()},
            [this] { return screen; }};
  }

  // Opens a window the way the main window does and waits until it can take input.
  frmAbout* Open(QImage picture = Picture()) {
    frmAbout* window = ShowAboutWindow(Dependencies(std::move(picture)));
    // EXPECT and not ASSERT, because an ASSERT returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window;
  }

  // Finds a control at any depth by its object name. A missing or wrongly typed one is reported
  // here and null is still returned, so a caller that goes on to use it must expect that.
  template <typename T>
  static T* Child(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // The key goes to the native window, not to a widget, so Qt itself passes it to the focused
  // control or to an access key such as Alt+S. The handle exists only once the window has been
  // shown.
  static void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window->windowHandle(), key, modifiers);
  }

  // A click at a point of the window, delivered to whatever lies there.
  static void Click(QWidget* window, QPoint at) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
  }

  // Waits for the window to be destroyed, not merely hidden: the QPointer turns null only then.
  // Events are processed meanwhile, and the answer is false after two seconds.
  static bool Closes(QPointer<frmAbout>& window) {
    return QTest::qWaitFor([&] { return window.isNull(); }, 2000);
  }

  // A made-up screen, so that positions do not depend on the machine running the tests.
  QRect screen{0, 0, 1024, 768};
  FakeShellOpen shell;
  FakeMessageBox messages;
  FakeSystemInfoFinder systemInfo;
  FakeProcessStarter starter;
};

TEST_F(AboutWindowTest, IsABorderlessFixedWindowWithoutTaskbarButton) {
  frmAbout* window = Open();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Korvalin Hakkında"));
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window->windowType(), Qt::Tool);
  EXPECT_EQ(window->size(), QSize(560, 406));
  // Equal limits are what keep the window from being resized.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->parentWidget(), nullptr);
  EXPECT_FALSE(window->isModal());
  // The background shows in the row below the artwork.
  EXPECT_EQ(window->grab().toImage().pixelColor(10, 405), QColor(0x8C, 0xAF, 0xD0));
}

TEST_F(AboutWindowTest, ControlsSitWhereTheLayoutPutsThem) {
  frmAbout* window = Open();
  // The rectangles overlap on purpose: homePageLink starts at row 350 and covers part of both
  // buttons, and it reaches to x = 569, past the window's right edge at 560. The click tests
  // further down choose their points from these numbers.
  const struct {
    const char* name;
    QRect geometry;
  } controls[] = {
      {"okButton", {469, 342, 84, 23}},      {"sysInfoButton", {470, 377, 83, 23}},
      {"homePageLink", {17, 350, 552, 74}},     {"companyPageLink", {19, 268, 552, 73}},
      {"versionLabel", {398, 195, 179, 43}}, {"versionShadow", {399, 196, 179, 43}},
      {"picture", {0, 0, 560, 405}},
  };
  for (const auto& control : controls) {
    if (QWidget* widget = Child<QWidget>(window, control.name)) {
      EXPECT_EQ(widget->geometry(), control.geometry) << control.name;
    }
  }

  auto* ok = Child<QPushButton>(window, "okButton");
  auto* sysInfo = Child<QPushButton>(window, "sysInfoButton");
  EXPECT_EQ(ok->text(), QStringLiteral("TAMAM"));
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(sysInfo->text(), QStringLiteral(" &Sistem Bilgisi"));
  for (QPushButton* button : {ok, sysInfo})
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0x80, 0x80, 0xFF));
  // The link regions are labels without text laid over the artwork, which itself shows what they
  // lead to.
  EXPECT_TRUE(Child<QLabel>(window, "homePageLink")->text().isEmpty());
  EXPECT_TRUE(Child<QLabel>(window, "companyPageLink")->text().isEmpty());
}

TEST_F(AboutWindowTest, VersionLabelsReadTheVersionInTwoColours) {
  frmAbout* window = Open();
  auto* front = Child<QLabel>(window, "versionLabel");
  auto* back = Child<QLabel>(window, "versionShadow");
  for (QLabel* label : {front, back}) {
    EXPECT_EQ(label->text(), VersionText());
    EXPECT_TRUE(label->font().italic());
    EXPECT_EQ(label->font().pixelSize(), 19);
    EXPECT_EQ(label->font().weight(), QFont::Normal);
    // Arial, or a face with its metrics where Arial is not installed.
    const QString drawn = QFontInfo(label->font()).family();
    EXPECT_TRUE(QStringList({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")})
                    .contains(drawn))
        << drawn.toStdString();
  }
  // The colour is read through the role the label draws its text with, so the check holds
  // whichever palette role that is.
  EXPECT_EQ(back->palette().color(back->foregroundRole()), QColor(0xC0, 0xC0, 0xFF));
  EXPECT_EQ(front->palette().color(front->foregroundRole()), front->palette().color(QPalette::ButtonText));
  // The light copy lies underneath the front text.
  const QObjectList& order = window->children();
  // Among sibling widgets a later child is painted over an earlier one, so the shadow needs the
  // lower index.
  EXPECT_LT(order.indexOf(back), order.indexOf(front));
}

// Half of the free space goes on each side: (1024 - 560) / 2 = 232 and (768 - 406) / 2 = 181. At
// 15 twips to a pixel these are the 3480 and 2715 noted below.
TEST(CentreOnScreen, HalvesTheDifferenceThenRounds) {
  const QSize about(560, 406);
  EXPECT_EQ(CentreOnScreen({0, 0, 1024, 768}, about), QPoint(232, 181));  // 3480, 2715 twips
  EXPECT_EQ(CentreOnScreen({0, 0, 800, 600}, about), QPoint(120, 97));
  // Odd differences: 465 / 2 = 232.5 becomes 233 and 363 / 2 = 181.5 becomes 182.
  EXPECT_EQ(CentreOnScreen({0, 0, 1025, 769}, about), QPoint(233, 182));
  // A screen that does not start at 0: its left edge is added to the half difference, 720 / 2 =
  // 360.
  EXPECT_EQ(CentreOnScreen({1920, 0, 1280, 1024}, about), QPoint(1920 + 360, 309));
  // A screen smaller than the window gives negative positions, (400 - 560) / 2 = -80, so the
  // window sticks out equally on both sides and is not pushed to the corner.
  EXPECT_EQ(CentreOnScreen({0, 0, 400, 300}, about), QPoint(-80, -53));
}

TEST_F(AboutWindowTest, OpensCentredOnTheScreen) {
  frmAbout* window = Open();
  EXPECT_EQ(window->pos(), QPoint(232, 181));
}

TEST_F(AboutWindowTest, FocusStartsOnTamamAndTabMovesBetweenTheButtons) {
  frmAbout* window = Open();
  auto* ok = Child<QPushButton>(window, "okButton");
  auto* sysInfo = Child<QPushButton>(window, "sysInfoButton");
  EXPECT_EQ(QApplication::focusWidget(), ok);
  Key(window, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), sysInfo);
  // The second Tab is back at TAMAM, so the buttons are the only two stops and the link regions
  // are not among them.
  Key(window, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), ok);
  Key(window, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), sysInfo);
}

TEST_F(AboutWindowTest, TamamEnterAndEscCloseTheWindow) {
  // Return and the keypad's Enter are different keys in Qt, so each has its own row. The last row
  // moves the focus first, to show that Esc does not depend on which button has it.
  const struct {
    const char* how;
    bool focusOnSysInfo;
    std::function<void(frmAbout*)> act;
  } ways[] = {
      {"click", false, [](frmAbout* w) { QTest::mouseClick(Child<QPushButton>(w, "okButton"), Qt::LeftButton); }},
      {"Enter", false, [](frmAbout* w) { Key(w, Qt::Key_Return); }},
      {"keypad Enter", false, [](frmAbout* w) { Key(w, Qt::Key_Enter, Qt::KeypadModifier); }},
      {"Esc", false, [](frmAbout* w) { Key(w, Qt::Key_Escape); }},
      {"Esc on Sistem Bilgisi", true, [](frmAbout* w) { Key(w, Qt::Key_Escape); }},
  };
  for (const auto& way : ways) {
    // A new window for each way, since the one before has been closed and deleted. The QPointer is
    // what lets Closes see the deletion.
    QPointer<frmAbout> window = Open();
    if (way.focusOnSysInfo) Key(window, Qt::Key_Tab);
    way.act(window);
    EXPECT_TRUE(Closes(window)) << way.how;
  }
  // Checked once after the loop: no way of closing may start the tool or open a page.
  EXPECT_TRUE(starter.starts.empty());
  EXPECT_TRUE(shell.requests.empty());
}

TEST_F(AboutWindowTest, SistemBilgisiStartsTheToolAndStaysOpen) {
  const struct {
    const char* how;
    std::function<void(frmAbout*)> act;
  } ways[] = {
      {"click", [](frmAbout* w) { QTest::mouseClick(Child<QPushButton>(w, "sysInfoButton"), Qt::LeftButton); }},
      {"Alt+S", [](frmAbout* w) { Key(w, Qt::Key_S, Qt::AltModifier); }},
      {"Enter on it", [](frmAbout* w) { Key(w, Qt::Key_Tab); Key(w, Qt::Key_Return); }},
  };
  QPointer<frmAbout> window = Open();
  for (const auto& way : ways) {
    // Emptied for each way, so that the count of one below belongs to this way alone.
    starter.starts.clear();
    // The third way reaches the button with one Tab from TAMAM. Starting on the button itself,
    // that Tab would lead to TAMAM and Enter would close the window.
    Child<QPushButton>(window, "okButton")->setFocus();
    way.act(window);
    // An access key presses its button with a short animation, so the click comes later.
    (void)QTest::qWaitFor([this] { return !starter.starts.empty(); }, 2000);
    // ASSERT, because the next line reads the first entry and there is none when nothing was
    // started.
    ASSERT_EQ(starter.starts.size(), 1u) << way.how;
    EXPECT_EQ(starter.starts[0].first, kTool);
    // Carries out deletions that are still waiting. Without this a window that had closed itself
    // could still look alive in the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(window.isNull()) << way.how;
    EXPECT_TRUE(window->isVisible()) << way.how;
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(AboutWindowTest, UnavailableToolIsReportedThroughTheMessageBox) {
  // With no program set, the fake finder answers NotFound, which leads to the message and not to a
  // start.
  systemInfo.program.reset();
  frmAbout* window = Open();
  Key(window, Qt::Key_S, Qt::AltModifier);
  (void)QTest::qWaitFor([this] { return !messages.shown.empty(); }, 2000);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].prompt, QStringLiteral("System Information Is Unavailable At This Time"));
  EXPECT_EQ(messages.shown[0].title, QStringLiteral("Korvalin"));
  // Owned by the about window, so the keyboard comes back to it afterwards.
  EXPECT_EQ(messages.shown[0].owner, window);
}

// Both faces in flat #8080FF with the caption in black, as the main window's
// "BUL" is drawn: no gradient of the style.
TEST_F(AboutWindowTest, ButtonsAreDrawnFlatWithABlackCaption) {
  frmAbout* window = Open();
  // Each button is drawn into an image and its pixels are counted. A gradient would spread the
  // face over neighbouring shades, and few pixels would match the one colour exactly.
  for (const char* name : {"okButton", "sysInfoButton"}) {
    const QImage face = Child<QPushButton>(window, name)->grab().toImage();
    int flat = 0;
    int black = 0;
    for (int y = 0; y < face.height(); ++y) {
      for (int x = 0; x < face.width(); ++x) {
        // The mask drops the alpha byte, so only red, green and blue are compared.
        const QRgb pixel = face.pixel(x, y) & 0xFFFFFF;
        flat += pixel == 0x8080FF;
        black += pixel == 0x000000;
      }
    }
    const int area = face.width() * face.height();
    // At least six tenths of the face must be flat, leaving room for caption and border: 84 x 23 =
    // 1932 pixels need more than 1159. Multiplying before dividing keeps the integer result from
    // becoming 0.
    EXPECT_GT(flat, area * 6 / 10) << name;
    EXPECT_GT(black, 0) << name;
  }
}

TEST_F(AboutWindowTest, LinkRegionsOpenTheMakersPagesHidden) {
  frmAbout* window = Open();
  // The points lie where only a link can take them. The third is at x = 558, inside the home page
  // region but past the buttons, which end before x = 553.
  const struct {
    QPoint at;
    QString page;
  } links[] = {
      {{100, 390}, kHomePage},     // the home page link, below the artwork's middle
      {{300, 300}, kCompanyPage},  // the company page link
      {{560 - 2, 380}, kHomePage}, // the home page link, right of the buttons
  };
  for (const auto& link : links) {
    // The count of one is per click, so the request of the link before must go.
    shell.requests.clear();
    Click(window, link.at);
    ASSERT_EQ(shell.requests.size(), 1u) << link.page.toStdString();
    const ShellOpenRequest& request = shell.requests[0];
    EXPECT_EQ(request.owner, window);
    EXPECT_EQ(request.verb, QStringLiteral("open"));
    EXPECT_EQ(request.file, link.page);
    EXPECT_TRUE(request.parameters.isEmpty());
    EXPECT_EQ(request.directory, QCoreApplication::applicationDirPath());
    EXPECT_EQ(request.show, ShowCommand::Hide);
  }
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(starter.starts.empty());
}

TEST_F(AboutWindowTest, ButtonsInsideALinkRegionTakeTheClick) {
  frmAbout* window = Open();
  auto* sysInfo = Child<QPushButton>(window, "sysInfoButton");
  // The centre of this button is (511, 388), well inside the home page region, which the next
  // check makes sure of before the click is sent.
  const QPoint onButton = sysInfo->geometry().center();
  ASSERT_TRUE(Child<QWidget>(window, "homePageLink")->geometry().contains(onButton));

  Click(window, onButton);
  EXPECT_EQ(starter.starts.size(), 1u);
  EXPECT_TRUE(shell.requests.empty());

  // Taken before the click, because the click closes the window and the plain pointer would then
  // dangle unnoticed.
  QPointer<frmAbout> guard = window;
  // Eight rows below the centre is row 361: still on TAMAM, which ends at row 364, and also inside
  // the link region that begins at row 350. The button must win there too.
  Click(window, Child<QPushButton>(window, "okButton")->geometry().center() + QPoint(0, 8));
  EXPECT_TRUE(shell.requests.empty());
  EXPECT_TRUE(Closes(guard));
}

TEST_F(AboutWindowTest, ClickOnTheArtworkOutsideTheRegionsDoesNothing) {
  QPointer<frmAbout> window = Open();
  // In turn: bare artwork, the version text, left of the company link that begins at x = 19, and
  // two rows above its top at 268.
  for (const QPoint at : {QPoint(100, 100), QPoint(450, 210), QPoint(5, 300), QPoint(300, 266)})
    Click(window, at);
  EXPECT_TRUE(shell.requests.empty());
  EXPECT_TRUE(starter.starts.empty());
  // A click that closed the window would only have queued its deletion, so the queue is run before
  // looking.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window.isNull());
}

TEST_F(AboutWindowTest, LinkRegionsShowTheHandWithItsHotSpotAtTheCentre) {
  frmAbout* window = Open();
  // The hand is 32 pixels square, so half of it is 16 each way. A hot spot left at the corner
  // would make the finger point beside the link.
  for (const char* name : {"companyPageLink", "homePageLink"}) {
    const QCursor cursor = Child<QWidget>(window, name)->cursor();
    EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << name;
    EXPECT_EQ(cursor.hotSpot(), QPoint(16, 16)) << name;
  }
}

TEST_F(AboutWindowTest, KeyColouredPixelsAreCutOutOfTheWindow) {
  QImage picture = Picture();
  {
    // The painter lives in its own block so that it has finished with the picture before the
    // picture is handed to the window.
    QPainter painter(&picture);
    painter.fillRect(QRect(10, 10, 20, 5), QColor(0x41, 0x41, 0x3E));
    painter.fillRect(QRect(40, 10, 20, 5), QColor(0x41, 0x41, 0x3F));  // one step off: stays
  }
  frmAbout* window = Open(picture);
  const QRegion mask = window->mask();
  // The painted block covers x 10 to 29 and y 10 to 14. Two opposite corners must be cut out, and
  // the pixels just beside them must stay.
  EXPECT_FALSE(mask.contains(QPoint(10, 10)));
  EXPECT_FALSE(mask.contains(QPoint(29, 14)));
  EXPECT_TRUE(mask.contains(QPoint(9, 10)));
  EXPECT_TRUE(mask.contains(QPoint(30, 14)));
  EXPECT_TRUE(mask.contains(QPoint(45, 12)));
  EXPECT_TRUE(mask.contains(QPoint(200, 200)));
  // The whole window less the mask leaves exactly the painted block, so nothing else is cut, not
  // even the last row, where the picture has no pixels.
  EXPECT_EQ(QRegion(window->rect()) - mask, QRegion(10, 10, 20, 5));
}

TEST_F(AboutWindowTest, ArtworkWithoutTheKeyColourLeavesAWholeRectangle) {
  frmAbout* window = Open();
  // A window with no mask set reports an empty region, so this also shows that a mask is set when
  // there is nothing to cut.
  EXPECT_EQ(window->mask(), QRegion(window->rect()));
}

TEST_F(AboutWindowTest, OpeningTwiceGivesOneWindowInFront) {
  frmAbout* first = Open();
  frmAbout* second = ShowAboutWindow(Dependencies());
  EXPECT_EQ(first, second);
  int windows = 0;
  // Adds one for each top-level about window, so a hidden second one would be found as well.
  for (QWidget* widget : QApplication::topLevelWidgets()) windows += qobject_cast<frmAbout*>(widget) != nullptr;
  EXPECT_EQ(windows, 1);
}

TEST_F(AboutWindowTest, ReopeningRunsTheLoadStepsAgain) {
  QPointer<frmAbout> window = Open();
  // The position and the version text are both spoiled first, so the values checked after
  // reopening must come from the new window's own loading.
  window->move(5, 5);
  Child<QLabel>(window, "versionLabel")->clear();
  Key(window, Qt::Key_Escape);
  ASSERT_TRUE(Closes(window));

  // The smaller screen moves the expected corner to (800 - 560) / 2 = 120 and (600 - 406) / 2 =
  // 97.
  screen = QRect(0, 0, 800, 600);
  frmAbout* again = Open();
  EXPECT_EQ(again->pos(), QPoint(120, 97));
  EXPECT_EQ(Child<QLabel>(again, "versionLabel")->text(), VersionText());
}

TEST_F(AboutWindowTest, BuiltInArtworkLoads) {
  const AboutArtwork artwork = AboutArtwork::FromResources();
  EXPECT_EQ(artwork.picture.size(), QSize(560, 405));
  EXPECT_FALSE(artwork.handPointer.isNull());
  const QList<QSize> iconSizes = artwork.icon.availableSizes();
  EXPECT_TRUE(iconSizes.contains(QSize(16, 16)));
  EXPECT_TRUE(iconSizes.contains(QSize(32, 32)));

  // The real artwork has no pixel in the key colour: the window is whole.
  AboutDependencies dependencies = Dependencies();
  // Without artwork in the dependencies the window falls back on the built-in one, which the pixel
  // and hot spot checks below compare with what was loaded above.
  dependencies.artwork.reset();
  frmAbout* window = ShowAboutWindow(dependencies);
  // Being exposed is enough here, as nothing is typed; waiting for the window to be active matters
  // for keyboard input.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  EXPECT_EQ(window->mask(), QRegion(window->rect()));
  EXPECT_EQ(window->grab().toImage().pixelColor(100, 100), artwork.picture.pixelColor(100, 100));
  const QCursor hand = window->findChild<QWidget*>(QStringLiteral("homePageLink"))->cursor();
  EXPECT_EQ(hand.hotSpot(), QPoint(artwork.handPointer.width() / 2, artwork.handPointer.height() / 2));
}

// The 2x drawings show at the 1x size; the hand keeps its hot spot at its middle.
TEST_F(AboutWindowTest, ArtworkForA2xScreen) {
  const AboutArtwork artwork = AboutArtwork::FromResources(2);
  EXPECT_EQ(artwork.picture.size(), QSize(1120, 810));
  // Twice the pixels at twice the density: 1120 / 2 = 560 and 810 / 2 = 405, so the layout does
  // not change.
  EXPECT_EQ(artwork.picture.deviceIndependentSize(), QSizeF(560, 405));
  AboutDependencies dependencies = Dependencies();
  dependencies.artwork = artwork;
  frmAbout* window = ShowAboutWindow(dependencies);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QCursor hand = window->findChild<QWidget*>(QStringLiteral("homePageLink"))->cursor();
  EXPECT_EQ(hand.pixmap().size(), QSize(64, 64));
  // The hot spot is counted in 1x units: the 64-pixel hand shows 32 wide, and its middle is 16,
  // not 32.
  EXPECT_EQ(hand.hotSpot(), QPoint(16, 16));
  EXPECT_EQ(window->mask(), QRegion(window->rect()));
}

// What a screen reader finds: a frame named by its title, the link regions as
// links named for their pages and pressed by the reader, the buttons with
// their names, the picture and the version text's light copy hidden.
TEST_F(AboutWindowTest, ScreenReaderSeesAFrameWithLinksAndButtons) {
  frmAbout* window = Open();
  const auto face = [](QObject* object) { return QAccessible::queryAccessibleInterface(object); };
  EXPECT_EQ(face(window)->role(), QAccessible::Window);
  EXPECT_EQ(face(window)->text(QAccessible::Name), QStringLiteral(u"Korvalin Hakkında"));

  const struct {
    const char* name;
    QAccessible::Role role;
    QString accessibleName;
  } controls[] = {
      {"companyPageLink", QAccessible::Link, QStringLiteral(u"Korvalin Yazılım web sitesi")},
      {"homePageLink", QAccessible::Link, QStringLiteral("Korvalin web sitesi")},
      {"okButton", QAccessible::Button, QStringLiteral("TAMAM")},
      {"sysInfoButton", QAccessible::Button, QStringLiteral(" Sistem Bilgisi")},
      {"versionLabel", QAccessible::StaticText, VersionText()},
  };
  for (const auto& c : controls) {
    QAccessibleInterface* control = face(Child<QWidget>(window, c.name));
    EXPECT_EQ(control->role(), c.role) << c.name;
    EXPECT_EQ(control->text(QAccessible::Name), c.accessibleName) << c.name;
    EXPECT_FALSE(control->state().invisible) << c.name;
  }
  // The access key has to be announced as well, since the spoken name no longer shows it.
  EXPECT_EQ(face(Child<QWidget>(window, "sysInfoButton"))->actionInterface()->keyBindingsForAction(
                QAccessibleActionInterface::pressAction()),
            QStringList{QStringLiteral("Alt+S")});
  for (const char* name : {"picture", "versionShadow"})
    EXPECT_TRUE(face(Child<QWidget>(window, name))->state().invisible) << name;

  // Pressing through the accessibility interface must open the page just as a click does, and the
  // address opened is the one the reader hears as the link's description.
  face(Child<QWidget>(window, "companyPageLink"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_EQ(shell.requests.size(), 1u);
  EXPECT_EQ(shell.requests.front().file, face(Child<QWidget>(window, "companyPageLink"))->text(QAccessible::Description));
}

// In English: the title, buttons and names from the catalogue, the built-in
// picture's English drawing, and every text in its control's room on one
// line at 100 % and 200 % (buttons clear of their border and focus rectangle).
TEST_F(AboutWindowTest, InEnglish) {
  const Translations english(Language::English);
  AboutDependencies dependencies = Dependencies();
  // The artwork is left out so that the window picks the drawing for its language; the test
  // picture would hide that choice.
  dependencies.artwork.reset();
  dependencies.language = Language::English;
  frmAbout* window = ShowAboutWindow(dependencies);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  const auto face = [](QObject* object) { return QAccessible::queryAccessibleInterface(object); };
  EXPECT_EQ(face(window)->text(QAccessible::Name), QStringLiteral("About Korvalin"));
  const struct {
    const char* name;
    QString accessibleName;
  } controls[] = {
      {"companyPageLink", QStringLiteral(u"Korvalin Yazılım website")},
      {"homePageLink", QStringLiteral("Korvalin website")},
      {"okButton", QStringLiteral("OK")},
      {"sysInfoButton", QStringLiteral(" System Info")},
      {"versionLabel", QStringLiteral("Version 4.00")},
  };
  for (const auto& c : controls)
    EXPECT_EQ(face(Child<QWidget>(window, c.name))->text(QAccessible::Name), c.accessibleName) << c.name;
  EXPECT_EQ(face(Child<QWidget>(window, "sysInfoButton"))->actionInterface()->keyBindingsForAction(
                QAccessibleActionInterface::pressAction()),
            QStringList{QStringLiteral("Alt+S")});

  const QImage picture(QStringLiteral(":/assets/about-en.jpg"));
  ASSERT_EQ(picture.size(), QSize(560, 405));
  // Images of different formats do not compare equal even when they look alike, so the shown
  // picture is first brought to the file's format.
  EXPECT_EQ(Child<QLabel>(window, "picture")->pixmap().toImage().convertToFormat(picture.format()), picture);

  const struct {
    const char* name;
    // Pixels kept free on the left and right for a button's border and focus rectangle; a label
    // has neither.
    int margin;
  } texts[] = {{"okButton", 4}, {"sysInfoButton", 4}, {"versionLabel", 0}};
  for (const auto& t : texts) {
    QWidget* control = Child<QWidget>(window, t.name);
    const QString text = qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                                        : qobject_cast<QPushButton*>(control)->text();
    // Only the width is narrowed: an 84-pixel button with a margin of 4 leaves 76 for its text.
    const QRect room = control->contentsRect().adjusted(t.margin, 0, -t.margin, 0);
    // Font and room grow by the same factor, yet glyph widths need not grow evenly, so a text that
    // fits at 100 % is measured again at 200 %.
    for (int scale : {1, 2}) {
      QFont font = control->font();
      font.setPixelSize(font.pixelSize() * scale);
      // With the mnemonic flag the & counts as an underline mark and not as a character, as it is
      // when the button is drawn.
      const QSizeF needed = QFontMetricsF(font).size(Qt::TextSingleLine | Qt::TextShowMnemonic, text);
      // Printed even when the text fits, so the log shows how much room is left.
      std::cout << "fit " << t.name << " \"" << text.toStdString() << "\" at " << scale * 100 << " %: "
                << needed.width() << " x " << needed.height() << " in " << room.width() * scale << " x "
                << room.height() * scale << '\n';
      EXPECT_LE(needed.width(), room.width() * scale) << t.name << " at " << scale;
      EXPECT_LE(needed.height(), room.height() * scale) << t.name << " at " << scale;
    }
  }
}

}  // namespace
}  // namespace korvalin

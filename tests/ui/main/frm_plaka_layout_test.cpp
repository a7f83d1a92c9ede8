// What the window holds when it opens: its own properties, every control's
// box, font and colours, which control lies in front, and the frame.
#include "MainWindowFixture.h"

#include "ui/common/FlatButton.h"
#include "version/Version.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

namespace korvalin::test {
namespace {

class MainWindowLayout : public MainWindowFixture {};

TEST_F(MainWindowLayout, OpensBorderlessCompactAndCentredBelowTheScreenTop) {
  frmPlaka& w = Open();
  EXPECT_EQ(w.objectName(), QStringLiteral("frmPlaka"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Korvalin"));
  EXPECT_EQ(w.windowType(), Qt::Window);  // a taskbar button, unlike a tool window
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(w.minimumWidth(), 432);
  EXPECT_EQ(w.maximumWidth(), 432);
  EXPECT_EQ(w.geometry(), QRect(296, 67, 432, 408));
  EXPECT_EQ(Child(QStringLiteral("frameOutline"))->geometry(), QRect(0, 0, 432, 408));
  EXPECT_EQ(Child<QLabel>(QStringLiteral("versionLabel"))->text(), VersionText());
}

TEST_F(MainWindowLayout, StartDecisionExpandsTheWindowAndTheFrame) {
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("192.168.1.10")));
  EXPECT_EQ(w.geometry(), QRect(296, 67, 432, 627));
  EXPECT_EQ(Child(QStringLiteral("frameOutline"))->geometry(), QRect(0, 0, 432, 627));
}

TEST_F(MainWindowLayout, ExpandLaterKeepsPositionAndWidth) {
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")));
  ASSERT_EQ(w.height(), 408);
  w.Expand();
  EXPECT_EQ(w.geometry(), QRect(296, 67, 432, 627));
  EXPECT_EQ(Child(QStringLiteral("frameOutline"))->geometry(), QRect(0, 0, 432, 627));
}

TEST_F(MainWindowLayout, ControlBoxesInPixels) {
  Open();
  const struct { const char* name; QRect box; } boxes[] = {
      {"findButton", {216, 84, 65, 25}},   {"plateBox", {40, 72, 169, 51}},
      {"promotionLink", {-1, 407, 433, 222}}, {"onlineQueryLink", {16, 300, 433, 108}},
      {"lowerPicture", {0, 301, 433, 325}},    {"closeLabel", {385, 4, 48, 25}},
      {"dateLabel", {48, 40, 71, 19}},    {"versionLabel", {40, 24, 111, 19}},
      {"creditsLabel", {336, 280, 87, 15}},    {"exampleCaption", {152, 32, 189, 17}},
      {"districtLabel", {72, 192, 333, 45}},  {"cityLabel", {112, 128, 299, 67}},
      {"districtShadow", {73, 192, 333, 45}},  {"upperPicture", {0, 0, 436, 307}},
  };
  for (const auto& c : boxes) {
    const QWidget* control = Child(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), c.box) << c.name;
  }
}

TEST_F(MainWindowLayout, CaptionsAtCreation) {
  Open();
  const struct { const char* name; const char16_t* text; } captions[] = {
      {"exampleCaption", u"Plaka (Örnek: 34KVR44 )"}, {"creditsLabel", u"Hazırlayan"},
      {"dateLabel", u"04.04.2012"},            {"closeLabel", u"Kapat"},
      {"cityLabel", u""},                      {"districtLabel", u""},
      {"districtShadow", u""},                      {"onlineQueryLink", u""},
      {"promotionLink", u""},
  };
  for (const auto& c : captions)
    EXPECT_EQ(Child<QLabel>(QString::fromLatin1(c.name))->text(), QString::fromUtf16(c.text)) << c.name;
  EXPECT_EQ(Child<QPushButton>(QStringLiteral("findButton"))->text(), QStringLiteral("BUL"));
}

TEST_F(MainWindowLayout, OnlyThePlateBoxAndTheButtonTakeTheFocus) {
  Open();
  for (const QWidget* child : window->findChildren<QWidget*>()) {
    const bool focusable = child->objectName() == QStringLiteral("plateBox") ||
                           child->objectName() == QStringLiteral("findButton");
    EXPECT_EQ(child->focusPolicy() != Qt::NoFocus, focusable) << child->objectName().toStdString();
  }
}

// The faces resolve to installed fonts of the given pixel sizes and styles
// that draw every Turkish letter, and the fixed captions fit their boxes on
// one line (a wider face would wrap or cut them).
TEST_F(MainWindowLayout, FontsSizesStylesAndTurkishLetters) {
  Open();
  const QStringList arial{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
  const QStringList sansSerif{QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                              QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
  const struct { const char* name; int pixels; bool italic; bool isArial; } fonts[] = {
      {"plateBox", 35, true, true},     {"findButton", 16, false, false}, {"closeLabel", 13, false, false},
      {"dateLabel", 13, false, false}, {"versionLabel", 13, false, false}, {"creditsLabel", 13, false, false},
      {"exampleCaption", 13, false, false},  {"cityLabel", 59, true, true},   {"districtLabel", 37, true, true},
      {"districtShadow", 37, true, true},
  };
  const QString turkish = QStringLiteral(u"ÇçĞğİıÖöŞşÜü");
  for (const auto& c : fonts) {
    const QWidget* control = Child(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    const QFontInfo info(control->font());
    EXPECT_EQ(info.pixelSize(), c.pixels) << c.name;
    EXPECT_TRUE(info.bold()) << c.name;
    EXPECT_EQ(info.italic(), c.italic) << c.name;
    EXPECT_FALSE(info.underline() || info.strikeOut()) << c.name;
    EXPECT_TRUE((c.isArial ? arial : sansSerif).contains(info.family())) << c.name << ": " << info.family().toStdString();
    const QFontMetrics metrics(control->font());
    for (const QChar letter : turkish)
      EXPECT_TRUE(metrics.inFont(letter)) << c.name << " lacks " << QString(letter).toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty()) {
      EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << c.name;
    }
  }
}

// Where boxes overlap, the control in front takes the mouse. The frame lies
// in front of the close label but takes no mouse input.
TEST_F(MainWindowLayout, FrontmostControlUnderTheMouse) {
  Open();
  const struct { QPoint point; const char* name; } cases[] = {
      {{200, 303}, "onlineQueryLink"},  // over the lower and the upper picture
      {{200, 407}, "promotionLink"},      // the seam row belongs to the promotional region
      {{8, 350}, "lowerPicture"},            // left of the online query region
      {{100, 200}, "districtLabel"},        // the district in front of its shadow
      {{150, 193}, "districtLabel"},        // ... and in front of the heading's bottom
      {{150, 130}, "cityLabel"},
      {{406, 304}, "onlineQueryLink"},
      {{431, 10}, "closeLabel"},           // under the frame
      {{100, 100}, "plateBox"},
      {{250, 95}, "findButton"},
      {{300, 15}, "upperPicture"},
      {{20, 200}, "upperPicture"},
  };
  for (const auto& c : cases) {
    const QWidget* under = window->childAt(c.point);
    EXPECT_EQ(under ? under->objectName() : QString(), QString::fromLatin1(c.name))
        << c.point.x() << "," << c.point.y();
  }
}

// The frame is drawn over the pictures and labels along all four edges, at
// either height.
TEST_F(MainWindowLayout, FrameOutlinesTheWholeWindow) {
  frmPlaka& w = Open();
  const QColor frame = QApplication::palette().color(QPalette::WindowText);
  for (const int height : {408, 627}) {
    if (height == 627) w.Expand();
    const QImage shot = w.grab().toImage();
    ASSERT_EQ(shot.height(), height);
    for (const QPoint p : {QPoint(0, 0), QPoint(431, 0), QPoint(0, height - 1), QPoint(431, height - 1),
                           QPoint(431, 15), QPoint(200, 0), QPoint(200, height - 1), QPoint(0, 350)})
      EXPECT_EQ(shot.pixelColor(p), frame) << height << ": " << p.x() << "," << p.y();
  }
}

TEST_F(MainWindowLayout, PlateBoxAndButtonColours) {
  frmPlaka& w = Open();
  const QImage shot = w.grab().toImage();
  EXPECT_EQ(shot.pixelColor(42, 121), QColor(0x34, 0x50, 0x83));  // inside the plate box's border
  EXPECT_EQ(shot.pixelColor(40, 72), QColor(Qt::black));          // its flat border
  EXPECT_EQ(shot.pixelColor(217, 107), QApplication::palette().color(QPalette::Highlight));  // the button's face
  auto* box = Child<QLineEdit>(QStringLiteral("plateBox"));
  EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::white));
  EXPECT_TRUE(box->alignment().testFlag(Qt::AlignHCenter));
}

// After a lookup the heading shows in pale blue, the district in white with
// its black shadow to the right.
TEST_F(MainWindowLayout, ResultColours) {
  frmPlaka& w = Open();
  Child<QLineEdit>(QStringLiteral("plateBox"))->setText(QStringLiteral("34 GMA 12"));
  w.LookupPlate();
  const QImage shot = w.grab().toImage();
  auto countIn = [&shot](const QRect& box, const QColor& colour) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) n += shot.pixelColor(x, y) == colour;
    return n;
  };
  const QRect heading = Child(QStringLiteral("cityLabel"))->geometry();
  const QRect district = Child(QStringLiteral("districtLabel"))->geometry();
  EXPECT_GT(countIn(heading, QColor(0xCC, 0xDF, 0xF0)), 200);
  EXPECT_GT(countIn(district, QColor(Qt::white)), 200);

  // The shadow alone, against the picture without it: black text.
  Child(QStringLiteral("districtLabel"))->hide();
  const QImage shadowOnly = w.grab().toImage();
  Child(QStringLiteral("districtShadow"))->hide();
  const QImage neither = w.grab().toImage();
  int darkened = 0;
  for (int y = district.top(); y <= district.bottom(); ++y)
    for (int x = district.left(); x <= district.right(); ++x)
      darkened += qGray(shadowOnly.pixel(x, y)) < 20 && qGray(neither.pixel(x, y)) > 30;
  EXPECT_GT(darkened, 200);
}

}  // namespace
}  // namespace korvalin::test

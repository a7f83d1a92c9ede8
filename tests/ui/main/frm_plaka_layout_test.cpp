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
  EXPECT_EQ(Child(QStringLiteral("Shape1"))->geometry(), QRect(0, 0, 432, 408));
  EXPECT_EQ(Child<QLabel>(QStringLiteral("Label4_0"))->text(), VersionText());
}

TEST_F(MainWindowLayout, StartDecisionExpandsTheWindowAndTheFrame) {
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("192.168.1.10")));
  EXPECT_EQ(w.geometry(), QRect(296, 67, 432, 627));
  EXPECT_EQ(Child(QStringLiteral("Shape1"))->geometry(), QRect(0, 0, 432, 627));
}

TEST_F(MainWindowLayout, ExpandLaterKeepsPositionAndWidth) {
  frmPlaka& w = Open(kTurkish, HostAt(QStringLiteral("10.20.30.40")));
  ASSERT_EQ(w.height(), 408);
  w.Expand();
  EXPECT_EQ(w.geometry(), QRect(296, 67, 432, 627));
  EXPECT_EQ(Child(QStringLiteral("Shape1"))->geometry(), QRect(0, 0, 432, 627));
}

TEST_F(MainWindowLayout, ControlBoxesInPixels) {
  Open();
  const struct { const char* name; QRect box; } boxes[] = {
      {"Command1", {216, 84, 65, 25}},   {"Text1", {40, 72, 169, 51}},
      {"lblvendara", {-1, 407, 433, 222}}, {"lblOnlineSorgu", {16, 300, 433, 108}},
      {"Image1", {0, 301, 433, 325}},    {"Label6", {385, 4, 48, 25}},
      {"Label4_1", {48, 40, 71, 19}},    {"Label4_0", {40, 24, 111, 19}},
      {"Label3", {336, 280, 87, 15}},    {"Label2", {152, 32, 189, 17}},
      {"Label1_1", {72, 192, 333, 45}},  {"Label1_0", {112, 128, 299, 67}},
      {"Label1_2", {73, 192, 333, 45}},  {"Image5", {0, 0, 436, 307}},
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
      {"Label2", u"Plaka (Örnek: 34KVR44 )"}, {"Label3", u"Hazırlayan"},
      {"Label4_1", u"04.04.2012"},            {"Label6", u"Kapat"},
      {"Label1_0", u""},                      {"Label1_1", u""},
      {"Label1_2", u""},                      {"lblOnlineSorgu", u""},
      {"lblvendara", u""},
  };
  for (const auto& c : captions)
    EXPECT_EQ(Child<QLabel>(QString::fromLatin1(c.name))->text(), QString::fromUtf16(c.text)) << c.name;
  EXPECT_EQ(Child<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("BUL"));
}

TEST_F(MainWindowLayout, OnlyThePlateBoxAndTheButtonTakeTheFocus) {
  Open();
  for (const QWidget* child : window->findChildren<QWidget*>()) {
    const bool focusable = child->objectName() == QStringLiteral("Text1") ||
                           child->objectName() == QStringLiteral("Command1");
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
      {"Text1", 35, true, true},     {"Command1", 16, false, false}, {"Label6", 13, false, false},
      {"Label4_1", 13, false, false}, {"Label4_0", 13, false, false}, {"Label3", 13, false, false},
      {"Label2", 13, false, false},  {"Label1_0", 59, true, true},   {"Label1_1", 37, true, true},
      {"Label1_2", 37, true, true},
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
      {{200, 303}, "lblOnlineSorgu"},  // over the lower and the upper picture
      {{200, 407}, "lblvendara"},      // the seam row belongs to the promotional region
      {{8, 350}, "Image1"},            // left of the online query region
      {{100, 200}, "Label1_1"},        // the district in front of its shadow
      {{150, 193}, "Label1_1"},        // ... and in front of the heading's bottom
      {{150, 130}, "Label1_0"},
      {{406, 304}, "lblOnlineSorgu"},
      {{431, 10}, "Label6"},           // under the frame
      {{100, 100}, "Text1"},
      {{250, 95}, "Command1"},
      {{300, 15}, "Image5"},
      {{20, 200}, "Image5"},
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
  auto* box = Child<QLineEdit>(QStringLiteral("Text1"));
  EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::white));
  EXPECT_TRUE(box->alignment().testFlag(Qt::AlignHCenter));
}

// After a lookup the heading shows in pale blue, the district in white with
// its black shadow to the right.
TEST_F(MainWindowLayout, ResultColours) {
  frmPlaka& w = Open();
  Child<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("34 GMA 12"));
  w.LookupPlate();
  const QImage shot = w.grab().toImage();
  auto countIn = [&shot](const QRect& box, const QColor& colour) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) n += shot.pixelColor(x, y) == colour;
    return n;
  };
  const QRect heading = Child(QStringLiteral("Label1_0"))->geometry();
  const QRect district = Child(QStringLiteral("Label1_1"))->geometry();
  EXPECT_GT(countIn(heading, QColor(0xCC, 0xDF, 0xF0)), 200);
  EXPECT_GT(countIn(district, QColor(Qt::white)), 200);

  // The shadow alone, against the picture without it: black text.
  Child(QStringLiteral("Label1_1"))->hide();
  const QImage shadowOnly = w.grab().toImage();
  Child(QStringLiteral("Label1_2"))->hide();
  const QImage neither = w.grab().toImage();
  int darkened = 0;
  for (int y = district.top(); y <= district.bottom(); ++y)
    for (int x = district.left(); x <= district.right(); ++x)
      darkened += qGray(shadowOnly.pixel(x, y)) < 20 && qGray(neither.pixel(x, y)) > 30;
  EXPECT_GT(darkened, 200);
}

}  // namespace
}  // namespace korvalin::test

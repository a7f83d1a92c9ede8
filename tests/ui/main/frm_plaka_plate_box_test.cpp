// The plate box: what focus does to it, and which keys and clicks run a lookup.
#include "MainWindowFixture.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvalin::test {
namespace {

class PlateBoxTest : public MainWindowFixture {
protected:
  void OpenWindow(const QLocale& locale = kTurkish) {
    Open(locale);
    box = Child<QLineEdit>(QStringLiteral("plateBox"));
    button = Child<QPushButton>(QStringLiteral("findButton"));
  }

  // Types text that may hold Turkish letters, which QTest::keyClicks cannot send.
  void Type(const QString& text) {
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), {});
  }

  QStringList Results() const {
    return {Child<QLabel>(QStringLiteral("cityLabel"))->text(), Child<QLabel>(QStringLiteral("districtLabel"))->text(),
            Child<QLabel>(QStringLiteral("districtShadow"))->text()};
  }

  const QStringList kKagithane{QStringLiteral(u"İSTANBUL"), QStringLiteral(u"KAĞITHANE"),
                               QStringLiteral(u"KAĞITHANE")};
  const QStringList kNothing{QString(), QString(), QString()};

  QLineEdit* box = nullptr;
  QPushButton* button = nullptr;
};

TEST_F(PlateBoxTest, OpensWithTheFocusAndTheProvinceCodeReadyForTheLetters) {
  OpenWindow();
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(box->text(), QStringLiteral("34"));
  EXPECT_EQ(box->cursorPosition(), 2);
  EXPECT_FALSE(box->hasSelectedText());
}

// Focus coming back by Tab (or a click on the box) into various texts.
TEST_F(PlateBoxTest, GotFocusPrefillsOrSelectsAfterTheProvinceCode) {
  OpenWindow();
  const struct { const char16_t* before; const char16_t* after; const char16_t* selected; int caret; } cases[] = {
      {u"", u"34", u"", 2},
      {u"34ABC12", u"34ABC12", u"ABC12", 7},
      {u"06ÇĞ123", u"06ÇĞ123", u"ÇĞ123", 7},
      {u"34", u"34", u"", 2},
      {u"3", u"3", u"", 0},  // a single character keeps its caret and nothing is selected
  };
  for (const auto& c : cases) {
    const QString before = QString::fromUtf16(c.before);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    box->setText(before);
    box->setCursorPosition(0);
    QTest::keyClick(button, Qt::Key_Tab);  // back into the box
    ASSERT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), QString::fromUtf16(c.after)) << before.toStdString();
    EXPECT_EQ(box->selectedText(), QString::fromUtf16(c.selected)) << before.toStdString();
    EXPECT_EQ(box->cursorPosition(), c.caret) << before.toStdString();
  }
}

TEST_F(PlateBoxTest, TabMovesBetweenTheBoxAndTheButtonOnly) {
  OpenWindow();
  QTest::keyClick(box, Qt::Key_Tab);
  EXPECT_TRUE(button->hasFocus());
  QTest::keyClick(button, Qt::Key_Tab);
  EXPECT_TRUE(box->hasFocus());
  QTest::keyClick(box, Qt::Key_Backtab);
  EXPECT_TRUE(button->hasFocus());
}

// Leaving the box upper-cases its text; no lookup runs. Every i is the
// plate's I, under a Turkish locale too; the other Turkish letters stay.
TEST_F(PlateBoxTest, TabOutUpperCasesWithoutALookup) {
  for (const QLocale& locale : {kTurkish, kEnglish}) {
    OpenWindow(locale);
    Type(QStringLiteral(u" çğiı 12"));
    ASSERT_EQ(box->text(), QStringLiteral(u"34 çğiı 12"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(box->text(), QStringLiteral(u"34 ÇĞII 12")) << locale.name().toStdString();
    EXPECT_EQ(Results(), kNothing);
    EXPECT_FALSE(QFile::exists(DatabasePath())) << "a lookup ran";
  }
}

// A series with an I, typed in lower case or with a Turkish i, is found
// under a Turkish locale as under any other.
TEST_F(PlateBoxTest, AnyIFindsTheSeriesWithAnI) {
  const QStringList umraniye{QStringLiteral(u"İSTANBUL"), QStringLiteral(u"ÜMRANİYE"), QStringLiteral(u"ÜMRANİYE")};
  for (const QLocale& locale : {kTurkish, kEnglish}) {
    for (const char16_t* typed : {u" gia 12", u" gıa 12", u" GİA 12"}) {
      OpenWindow(locale);
      Type(QString::fromUtf16(typed));
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_EQ(box->text(), QStringLiteral("34 GIA 12")) << locale.name().toStdString();
      EXPECT_EQ(Results(), umraniye) << locale.name().toStdString();
    }
  }
}

// Switching to another window and back is not a focus change of the box.
TEST_F(PlateBoxTest, AnotherWindowTakingTheFocusLeavesTheBoxAlone) {
  OpenWindow();
  QTest::keyClicks(box, QStringLiteral("abc12"));
  box->setSelection(2, 3);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  EXPECT_TRUE(box->hasFocus());
  EXPECT_EQ(box->text(), QStringLiteral("34abc12"));  // not upper-cased
  EXPECT_EQ(box->selectedText(), QStringLiteral("abc"));
}

TEST_F(PlateBoxTest, EnterLooksUpAndPutsTheCaretAtTheEnd) {
  for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
    OpenWindow();
    QTest::keyClicks(box, QStringLiteral(" gma 12"));
    QTest::keyClick(box, enter, enter == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(box->text(), QStringLiteral("34 GMA 12"));
    EXPECT_EQ(box->cursorPosition(), 9);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(Results(), kKagithane);
    EXPECT_TRUE(QFile::exists(DatabasePath())) << "the database file is written on the first lookup";
  }
}

// The box has no length limit: blanks past QLineEdit's default 32,767
// characters neither cut the plate nor hide it from the lookup.
TEST_F(PlateBoxTest, TakesAPasteOfAnyLength) {
  OpenWindow();
  box->clear();
  const QString plate = QStringLiteral("34 GMA") + QString(40000, u' ') + QStringLiteral("12");
  QGuiApplication::clipboard()->setText(plate);
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box->text(), plate);
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(Results(), kKagithane);
  EXPECT_EQ(box->text(), plate);
}

TEST_F(PlateBoxTest, BulLooksUpLikeEnter) {
  OpenWindow();
  QTest::keyClicks(box, QStringLiteral("gma12"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(button->hasFocus());
  EXPECT_EQ(box->text(), QStringLiteral("34GMA12"));
  EXPECT_EQ(Results(), kKagithane);
}

TEST_F(PlateBoxTest, LaterLookupsReplaceOrKeepTheResults) {
  OpenWindow();
  QTest::keyClicks(box, QStringLiteral("gma12"));
  QTest::keyClick(box, Qt::Key_Return);
  ASSERT_EQ(Results(), kKagithane);

  box->setText(QStringLiteral("34 TZG 12"));  // a series without an office
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(Results(), (QStringList{QString(), QStringLiteral("Verilmedi"), QStringLiteral("Verilmedi")}));

  box->setText(QStringLiteral("   "));  // blanks only: nothing changes
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(Results(), (QStringList{QString(), QStringLiteral("Verilmedi"), QStringLiteral("Verilmedi")}));
}

// Esc, and Enter while the button has the focus, press no button.
TEST_F(PlateBoxTest, EnterAndEscAreBoundToNoButton) {
  OpenWindow();
  QTest::keyClicks(box, QStringLiteral("gma12"));
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_EQ(Results(), kNothing);
  QTest::keyClick(box, Qt::Key_Tab);
  ASSERT_TRUE(button->hasFocus());
  QTest::keyClick(button, Qt::Key_Return);
  QTest::keyClick(button, Qt::Key_Escape);
  EXPECT_EQ(Results(), kNothing);
  QTest::keyClick(button, Qt::Key_Space);  // Space does press the focused button
  EXPECT_EQ(Results(), kKagithane);
}

}  // namespace
}  // namespace korvalin::test

// What a screen reader finds in the main window: roles, names, descriptions,
// hidden decorations, press actions, and the answer announced after a lookup.
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>

namespace korvalin::test {
namespace {

QAccessibleInterface* Face(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

class MainWindowAccessibility : public MainWindowFixture {
protected:
  void Press(const char* name) {
    QAccessibleInterface* face = Face(Child(QString::fromLatin1(name)));
    ASSERT_NE(face, nullptr);
    QAccessibleActionInterface* actions = face->actionInterface();
    ASSERT_NE(actions, nullptr) << name;
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()}) << name;
    actions->doAction(QAccessibleActionInterface::pressAction());
  }
};

TEST_F(MainWindowAccessibility, ControlsHaveTheirRolesNamesAndDescriptions) {
  Open();
  const struct {
    const char* name;
    QAccessible::Role role;
    QString accessibleName;
    QString description;
  } controls[] = {
      {"frmPlaka", QAccessible::Window, QStringLiteral("Korvalin"), {}},
      {"plateBox", QAccessible::EditableText, QStringLiteral("Plaka"), QStringLiteral(u"Plaka (Örnek: 34KVR44 )")},
      {"findButton", QAccessible::Button, QStringLiteral("BUL"), {}},
      {"creditsLabel", QAccessible::Button, QStringLiteral(u"Hazırlayan"), {}},
      {"closeLabel", QAccessible::Button, QStringLiteral("Kapat"), {}},
      {"onlineQueryLink", QAccessible::Link, QStringLiteral("Online Plaka Sorgu"), frmPlaka::kOnlineQueryAddress},
      {"promotionLink", QAccessible::Link, QStringLiteral("PlakaPortal"), frmPlaka::kPromotionAddress},
      {"dateLabel", QAccessible::StaticText, QStringLiteral("04.04.2012"), {}},
  };
  for (const auto& c : controls) {
    QObject* object = QString::fromLatin1(c.name) == QStringLiteral("frmPlaka") ? window.get() : Child(QString::fromLatin1(c.name));
    QAccessibleInterface* face = Face(object);
    ASSERT_NE(face, nullptr) << c.name;
    EXPECT_EQ(face->role(), c.role) << c.name;
    EXPECT_EQ(face->text(QAccessible::Name), c.accessibleName) << c.name;
    EXPECT_EQ(face->text(QAccessible::Description), c.description) << c.name;
    EXPECT_FALSE(face->state().invisible) << c.name;
  }
  // Pictures, the frame outline and the district's shadow copy are hidden.
  for (const char* name : {"upperPicture", "lowerPicture", "frameOutline", "districtShadow"})
    EXPECT_TRUE(Face(Child(QString::fromLatin1(name)))->state().invisible) << name;
}

TEST_F(MainWindowAccessibility, ButtonsAndLinksPressThroughTheReader) {
  Open();
  Press("creditsLabel");
  EXPECT_EQ(aboutCalls, 1);
  Press("onlineQueryLink");
  Press("promotionLink");
  ASSERT_EQ(shell.requests.size(), 2u);
  EXPECT_EQ(shell.requests[0].file, frmPlaka::kOnlineQueryAddress);
  EXPECT_EQ(shell.requests[1].file, frmPlaka::kPromotionAddress);
  EXPECT_EQ(terminator.calls, 0);
  Press("closeLabel");
  EXPECT_EQ(terminator.calls, 1);
}

// After Enter the reader finds the heading and the district as the labels'
// names. (The name-change events themselves travel only where an
// accessibility bridge runs; scripts/desktop-check hears them over AT-SPI.)
TEST_F(MainWindowAccessibility, LookupNamesTheAnswerLabels) {
  Open();
  auto* box = Child<QLineEdit>(QStringLiteral("plateBox"));
  const auto name = [this](const char* label) { return Face(Child(QString::fromLatin1(label)))->text(QAccessible::Name); };
  QTest::keyClicks(box, QStringLiteral("gma12"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(name("cityLabel"), QStringLiteral(u"İSTANBUL"));
  EXPECT_EQ(name("districtLabel"), QStringLiteral(u"KAĞITHANE"));

  // A series never allocated: the names follow the new texts.
  box->setText(QStringLiteral("34TZG12"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(name("cityLabel"), Child<QLabel>(QStringLiteral("cityLabel"))->text());
  EXPECT_EQ(name("districtLabel"), QStringLiteral("Verilmedi"));
}

}  // namespace
}  // namespace korvalin::test

// What a screen reader finds in the main window: roles, names, descriptions,
// hidden decorations, press actions, and the answer announced after a lookup.
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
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
      {"Text1", QAccessible::EditableText, QStringLiteral("Plaka"), QStringLiteral(u"Plaka (Örnek: 34KVR44 )")},
      {"Command1", QAccessible::Button, QStringLiteral("BUL"), {}},
      {"Label3", QAccessible::Button, QStringLiteral(u"Hazırlayan"), {}},
      {"Label6", QAccessible::Button, QStringLiteral("Kapat"), {}},
      {"lblOnlineSorgu", QAccessible::Link, QStringLiteral("Online Plaka Sorgu"), frmPlaka::kOnlineQueryAddress},
      {"lblvendara", QAccessible::Link, QStringLiteral("PlakaPortal"), frmPlaka::kPromotionAddress},
      {"Label4_1", QAccessible::StaticText, QStringLiteral("04.04.2012"), {}},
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
  for (const char* name : {"Image5", "Image1", "Shape1", "Label1_2"})
    EXPECT_TRUE(Face(Child(QString::fromLatin1(name)))->state().invisible) << name;
}

TEST_F(MainWindowAccessibility, ButtonsAndLinksPressThroughTheReader) {
  Open();
  Press("Label3");
  EXPECT_EQ(aboutCalls, 1);
  Press("lblOnlineSorgu");
  Press("lblvendara");
  ASSERT_EQ(shell.requests.size(), 2u);
  EXPECT_EQ(shell.requests[0].file, frmPlaka::kOnlineQueryAddress);
  EXPECT_EQ(shell.requests[1].file, frmPlaka::kPromotionAddress);
  EXPECT_EQ(terminator.calls, 0);
  Press("Label6");
  EXPECT_EQ(terminator.calls, 1);
}

// After Enter the reader hears the heading and the district, and finds them
// as the labels' names.
TEST_F(MainWindowAccessibility, LookupAnnouncesTheAnswer) {
  Open();
  auto* box = Child<QLineEdit>(QStringLiteral("Text1"));
  QTest::keyClicks(box, QStringLiteral("gma12"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(Face(Child(QStringLiteral("Label1_0")))->text(QAccessible::Name), QStringLiteral(u"İSTANBUL"));
  EXPECT_EQ(Face(Child(QStringLiteral("Label1_1")))->text(QAccessible::Name), QStringLiteral(u"KAĞITHANE"));
  EXPECT_EQ(screenReader.spoken, (std::vector<QString>{QStringLiteral(u"İSTANBUL"), QStringLiteral(u"KAĞITHANE")}));

  // The same answer again is no news; a new district is.
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(screenReader.spoken.size(), 2u);
  box->setText(QStringLiteral("34TZG12"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(screenReader.spoken.back(), QStringLiteral("Verilmedi"));
}

}  // namespace
}  // namespace korvalin::test

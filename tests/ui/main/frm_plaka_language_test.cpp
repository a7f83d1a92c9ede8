// The window in English: every text, caption and name a screen reader reads,
// the lower picture's English drawing, and the room each text has at 100 %
// and 200 %. Turkish is the window as it always was (the other suites).
#include "MainWindowFixture.h"

#include "i18n/Translations.h"
#include "ui/common/FlatButton.h"
#include "ui/common/TransparentLabel.h"
#include "ui/main/ImageControl.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>

#include <iostream>

namespace korvalin::test {
namespace {

QString Name(QObject* object) {
  return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

class WindowLanguage : public MainWindowFixture {
protected:
  void Look(const QString& plate) {
    auto* box = Child<QLineEdit>(QStringLiteral("plateBox"));
    box->setText(plate);
    QTest::keyClick(box, Qt::Key_Return);
  }
};

TEST_F(WindowLanguage, EnglishTextsAndNames) {
  const Translations english(Language::English);
  language = Language::English;
  frmPlaka& w = Open(kEnglish);
  const struct {
    const char* control;
    QString text;
    QString name;
  } controls[] = {
      {"exampleCaption", QStringLiteral("Plate (example: 34KVR44)"), QStringLiteral("Plate (example: 34KVR44)")},
      {"creditsLabel", QStringLiteral("About"), QStringLiteral("About")},
      {"versionLabel", QStringLiteral("Version 4.00"), QStringLiteral("Version 4.00")},
      {"dateLabel", QStringLiteral("04.04.2012"), QStringLiteral("04.04.2012")},
      {"closeLabel", QStringLiteral("Close"), QStringLiteral("Close")},
      {"onlineQueryLink", {}, QStringLiteral("Online plate lookup")},
      {"promotionLink", {}, QStringLiteral("PlakaPortal")},
  };
  for (const auto& c : controls) {
    auto* label = Child<QLabel>(QString::fromLatin1(c.control));
    EXPECT_EQ(label->text(), c.text) << c.control;
    EXPECT_EQ(Name(label), c.name) << c.control;
  }
  auto* find = Child<FlatButton>(QStringLiteral("findButton"));
  EXPECT_EQ(find->text(), QStringLiteral("Find"));
  EXPECT_EQ(Name(find), QStringLiteral("Find"));
  auto* box = Child<QLineEdit>(QStringLiteral("plateBox"));
  EXPECT_EQ(Name(box), QStringLiteral("Plate"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description),
            QStringLiteral("Plate (example: 34KVR44)"));
  EXPECT_EQ(Name(&w), QStringLiteral("Korvalin"));

  // Names stay names; the word for a series never allocated is English.
  Look(QStringLiteral("34GMA12"));
  EXPECT_EQ(Child<QLabel>(QStringLiteral("cityLabel"))->text(), QStringLiteral(u"İSTANBUL"));
  EXPECT_EQ(Child<QLabel>(QStringLiteral("districtLabel"))->text(), QStringLiteral(u"KAĞITHANE"));
  Look(QStringLiteral("34TZG12"));
  EXPECT_EQ(Child<QLabel>(QStringLiteral("cityLabel"))->text(), QString());
  EXPECT_EQ(Child<QLabel>(QStringLiteral("districtLabel"))->text(), QStringLiteral("Not issued"));
  EXPECT_EQ(Name(Child(QStringLiteral("districtLabel"))), QStringLiteral("Not issued"));
  EXPECT_EQ(Child<QLabel>(QStringLiteral("districtShadow"))->text(), QStringLiteral("Not issued"));
}

// The plate's upper-casing does not follow the language of the texts:
// English texts with a Turkish locale upper-case as Turkish texts do.
TEST_F(WindowLanguage, UpperCasingDoesNotFollowTheTexts) {
  const Translations english(Language::English);
  language = Language::English;
  Open(kTurkish);
  // A plate's I whatever the locale, and Turkish letters that are not a
  // plate's still the Turkish way: the texts' language changes neither.
  Look(QStringLiteral(u"34 tig şı 12"));
  EXPECT_EQ(Child<QLineEdit>(QStringLiteral("plateBox"))->text(), QStringLiteral(u"34 TIG ŞI 12"));
}

TEST_F(WindowLanguage, LowerPictureInTheWindowsLanguage) {
  for (const auto& [pictures, file] : {std::pair{Language::Turkish, ":/assets/lower.jpg"},
                                       std::pair{Language::English, ":/assets/lower-en.jpg"}}) {
    language = pictures;
    Open(kTurkish, HostAt(QStringLiteral("192.168.1.10")));
    const QImage expected(QString::fromLatin1(file));
    ASSERT_EQ(expected.size(), QSize(433, 325)) << file;
    EXPECT_EQ(Child<ImageControl>(QStringLiteral("lowerPicture"))->Picture().toImage().convertToFormat(expected.format()),
              expected)
        << file;
    window.reset();
  }
}

// The room a text takes, as the control draws it: one line in the control's
// font, the mnemonic's "&" not counted.
QSizeF Needed(const QString& text, QFont font, int scale) {
  font.setPixelSize(font.pixelSize() * scale);
  return QFontMetricsF(font).size(Qt::TextSingleLine | Qt::TextShowMnemonic, text);
}

// Every text of the window fits its control on one line (a caption that does
// not wraps, and its second line is cut off), measured in the control's font
// at 100 % and at 200 % (the font at twice its pixels, against twice the box).
// Flat buttons keep clear of their border and focus rectangle, 4 pixels a side.
TEST_F(WindowLanguage, EveryEnglishTextFitsItsControlAtBothScales) {
  const Translations english(Language::English);
  language = Language::English;
  Open(kEnglish);
  Look(QStringLiteral("34TZG12"));  // "Not issued"
  const struct {
    const char* control;
    int margin;
  } controls[] = {
      {"exampleCaption", 0}, {"creditsLabel", 0}, {"versionLabel", 0}, {"dateLabel", 0},
      {"closeLabel", 0},     {"districtLabel", 0}, {"findButton", 4},
  };
  for (const auto& c : controls) {
    auto* control = Child(QString::fromLatin1(c.control));
    const QString text = qobject_cast<QLabel*>(control) ? qobject_cast<QLabel*>(control)->text()
                                                        : qobject_cast<QPushButton*>(control)->text();
    const QRect room = control->contentsRect().adjusted(c.margin, 0, -c.margin, 0);
    for (int scale : {1, 2}) {
      const QSizeF needed = Needed(text, control->font(), scale);
      std::cout << "fit " << c.control << " \"" << text.toStdString() << "\" at " << scale * 100 << " %: "
                << needed.width() << " x " << needed.height() << " in " << room.width() * scale << " x "
                << room.height() * scale << '\n';
      EXPECT_LE(needed.width(), room.width() * scale) << c.control << " at " << scale;
      EXPECT_LE(needed.height(), room.height() * scale) << c.control << " at " << scale;
    }
  }
}

}  // namespace
}  // namespace korvalin::test

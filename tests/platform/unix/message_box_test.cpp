// The message box is modal to the whole program: while it is up, no other
// window takes the keyboard or the mouse.
#include "platform/ModalMessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

TEST(ModalMessageBox, NoOtherWindowTakesInputWhileItIsUp) {
  QWidget main;
  auto* plate = new QLineEdit(&main);
  auto* close = new QPushButton(QStringLiteral("Kapat"), &main);
  close->move(0, 40);
  int closes = 0;
  QObject::connect(close, &QPushButton::clicked, &main, [&closes] { ++closes; });
  main.resize(200, 100);
  main.show();
  QWidget about;
  about.resize(100, 100);
  about.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
  // Keys sent to a window go to its focus widget, so without this the key presses below would not
  // reach the line edit.
  plate->setFocus();

  // Without the box, both reach the main window.
  QTest::keyClick(main.windowHandle(), Qt::Key_B);
  // The click goes to the window, which finds the button by position. The button is a direct child
  // of main, so its geometry is already in main's coordinates.
  QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, close->geometry().center());
  ASSERT_EQ(plate->text(), QStringLiteral("b"));
  ASSERT_EQ(closes, 1);

  bool looked = false;
  // Armed before Show, which returns only once the box is closed; the lambda therefore runs in the
  // event loop of the box.
  QTimer::singleShot(0, &main, [&] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    QTest::keyClick(main.windowHandle(), Qt::Key_A);
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, {}, close->geometry().center());
    QTest::keyClick(about.windowHandle(), Qt::Key_Escape);
    looked = true;
    // Lets Show return, so that the checks below can run.
    box->close();
  });
  ModalMessageBox().Show(QStringLiteral("System Information Is Unavailable At This Time"), QStringLiteral("Korvalin"),
                         &about);

  // Without this check the test would also pass if the lambda had never sent any input.
  EXPECT_TRUE(looked);
  EXPECT_EQ(plate->text(), QStringLiteral("b"));
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(about.isVisible());
}

}  // namespace
}  // namespace korvalin

// The message box is modal to the whole program: while it is up, every window
// of the program is disabled, not only the one it belongs to; after it, all
// take input again.
#include "platform/ModalMessageBox.h"

#include <QWidget>

#include <windows.h>

#include <gtest/gtest.h>

namespace korvalin {
namespace {

struct WhileUp {
  HWND main = nullptr;
  HWND about = nullptr;
  bool looked = false;
  bool mainEnabled = true;
  bool aboutEnabled = true;
};
WhileUp whileUp;

// Runs inside the box's own message loop: looks at the windows, then presses OK.
void CALLBACK LookAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND box = FindWindowW(L"#32770", L"Korvalin");
  if (box == nullptr) return;  // not up yet
  KillTimer(nullptr, timer);
  whileUp.mainEnabled = IsWindowEnabled(whileUp.main);
  whileUp.aboutEnabled = IsWindowEnabled(whileUp.about);
  whileUp.looked = true;
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST(ModalMessageBox, DisablesEveryWindowOfTheProgramWhileItIsUp) {
  QWidget main;
  main.resize(200, 100);
  main.show();
  QWidget about;
  about.resize(100, 100);
  about.show();
  whileUp.main = reinterpret_cast<HWND>(main.winId());
  whileUp.about = reinterpret_cast<HWND>(about.winId());

  SetTimer(nullptr, 0, 50, LookAndClose);
  ModalMessageBox().Show(QStringLiteral("System Information Is Unavailable At This Time"), QStringLiteral("Korvalin"),
                         &about);

  ASSERT_TRUE(whileUp.looked);
  EXPECT_FALSE(whileUp.mainEnabled);
  EXPECT_FALSE(whileUp.aboutEnabled);
  EXPECT_TRUE(IsWindowEnabled(whileUp.main));
  EXPECT_TRUE(IsWindowEnabled(whileUp.about));
}

}  // namespace
}  // namespace korvalin

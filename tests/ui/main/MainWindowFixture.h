#pragma once

#include "FakePlatform.h"
#include "GeometryPrinters.h"
#include "QtPrinters.h"
#include "TempDir.h"

#include "data/DatabaseFile.h"
#include "ui/main/frmPlaka.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace korvalin::test {

inline const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);
inline const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
inline const QRect kScreen(0, 0, 1024, 768);

// A host probe that finds the host at `addressList`.
inline std::function<std::optional<HostIdentity>()> HostAt(const QString& addressList) {
  return [addressList] { return std::optional(HostIdentity{QStringLiteral("masa"), addressList}); };
}

// The main window over a temporary application directory, with fake
// platform layers, shown and active.
class MainWindowFixture : public TempDirTest {
protected:
  void TearDown() override { window.reset(); }

  // Creates and shows the window. `hostIdentity` stands in for the host probe;
  // the screen is always 1024 x 768.
  // `untilActive`: waits until the window is active (which may take longer
  // than its 100 ms timer on a slow display).
  frmPlaka& Open(const QLocale& locale = kTurkish,
                 std::function<std::optional<HostIdentity>()> hostIdentity = {}, bool untilActive = true) {
    window = std::make_unique<frmPlaka>(MainWindowDependencies{
        .shellOpen = shell,
        .terminator = terminator,
        .applicationDirectory = Dir(),
        .locale = locale,
        .showAbout = [this] { ++aboutCalls; },
        .screenGeometry = [] { return kScreen; },
        .hostIdentity = std::move(hostIdentity),
    });
    window->show();
    if (untilActive) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    return *window;
  }

  template <typename T = QWidget>
  T* Child(const QString& name) const {
    T* child = window->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }

  QString DatabasePath() const { return DatabaseFile(Dir()).Path(); }

  // A point of the window where `control` is the topmost control under the mouse.
  QPoint TopmostPointOf(const QWidget* control) const {
    const QRect box = control->geometry().intersected(window->rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if (window->childAt(x, y) == control) return {x, y};
    ADD_FAILURE() << "no visible point of " << control->objectName().toStdString();
    return {};
  }

  FakeShellOpen shell;
  FakeTerminator terminator;
  int aboutCalls = 0;
  std::unique_ptr<frmPlaka> window;
};

}  // namespace korvalin::test

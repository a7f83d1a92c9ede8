#pragma once

#include "GeometryPrinters.h"
#include "PlatformFakes.h"
#include "QtPrinters.h"
#include "TempDir.h"

#include "app/WindowDatabase.h"
#include "data/DatabaseFile.h"
#include "ui/main/frmPlaka.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace korvalin::test {

inline const QLocale kTurkish(QLocale::Turkish, QLocale::Turkey);
inline const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
inline const QRect kScreen(0, 0, 1024, 768);

using HostProbeFake = std::function<void(QObject*, HostIdentityAnswer)>;

// A host probe that finds the host at `addressList` and answers at once.
inline HostProbeFake HostAt(const QString& addressList) {
  return [addressList](QObject*, const HostIdentityAnswer& answer) {
    answer(HostIdentity{QStringLiteral("masa"), addressList});
  };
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
                 HostProbeFake hostIdentity = {}, bool untilActive = true) {
    if (!database) database = std::make_unique<WindowDatabase>(Dir(), WindowDatabase::File::Kept);
    window = std::make_unique<frmPlaka>(MainWindowDependencies{
        .shellOpen = shell,
        .terminator = terminator,
        .tables = database->Tables(),
        .onlineQueryReady = onlineQueryReady,
        .removeDatabaseFile = [this] { return database->RemoveFile(); },
        .applicationDirectory = Dir(),
        .locale = locale,
        .language = language,
        .showAbout = [this] { ++aboutCalls; },
        .screenGeometry = [] { return kScreen; },
        .hostIdentity = std::move(hostIdentity),
        .systemMove = &systemMove,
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
  // Downloads go through the real control and reader, to a local server;
  // each window gets a control of its own.
  std::unique_ptr<WindowDatabase> database;  // one for the test, as for a run
  bool onlineQueryReady = false;
  FakeSystemMove systemMove;  // refuses unless told otherwise
  int aboutCalls = 0;
  // The pictures' language; the texts' is that of the catalogues in effect.
  Language language = Language::Turkish;
  std::unique_ptr<frmPlaka> window;
};

}  // namespace korvalin::test

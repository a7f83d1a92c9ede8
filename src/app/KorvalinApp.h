#pragma once

#include "app/WindowDatabase.h"

#include <functional>

class QWidget;

namespace korvalin {

// The desktop program: creates the application, the real platform layers and
// the main window, shows it and runs the event loop until the program ends.
// `databaseFile` says whether this copy keeps the database file beside itself
// (an installed copy does not). `aboutToShow`, when given, sees the main window just before it is shown
// (the start-up benchmark uses it to stop after the first paint).
int RunKorvalin(int argc, char** argv, WindowDatabase::File databaseFile,
                const std::function<void(QWidget& mainWindow)>& aboutToShow = {});

}  // namespace korvalin

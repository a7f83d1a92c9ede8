// The desktop program's own start, ending after the main window's first
// paint. Measured by bench/startup.sh.
#include "QuitAfterFirstPaint.h"

#include "app/KorvalinApp.h"

int main(int argc, char** argv) {
  return korvalin::RunKorvalin(argc, argv, korvalin::WindowDatabase::File::Kept, [](QWidget& mainWindow) { new QuitAfterFirstPaint(&mainWindow); });
}

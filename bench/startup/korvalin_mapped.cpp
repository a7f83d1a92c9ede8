// The desktop program's own start; reports once its main window is mapped.
// Measured by bench/startup.sh.
#include "ReportWhenMapped.h"

#include "app/KorvalinApp.h"

int main(int argc, char** argv) {
  return korvalin::RunKorvalin(argc, argv, korvalin::WindowDatabase::File::Kept,
                               [](QWidget& mainWindow) { new ReportWhenMapped(&mainWindow); });
}

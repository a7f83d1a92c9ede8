// Korvalin, the desktop program. Built twice from this file: the copy that
// keeps its database file beside itself, and (with KORVALIN_INSTALLED) the
// copy a package installs into a system directory, which writes no file.
#include "app/KorvalinApp.h"

int main(int argc, char** argv) {
#ifdef KORVALIN_INSTALLED
  return korvalin::RunKorvalin(argc, argv, korvalin::WindowDatabase::File::None);
#else
  return korvalin::RunKorvalin(argc, argv, korvalin::WindowDatabase::File::Kept);
#endif
}

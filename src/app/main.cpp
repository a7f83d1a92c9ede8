// Korvalin, the desktop program.
#include "app/KorvalinApp.h"

int main(int argc, char** argv) {
  return korvalin::RunKorvalin(argc, argv);
}

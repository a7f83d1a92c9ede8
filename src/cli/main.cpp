// korvalin-sorgu: the plate lookup for scripts and batches. It answers from
// the embedded data in memory and writes no file.
#include "cli/Sorgu.h"
#include "data/AllocationTable.h"
#include "data/DatabaseResource.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  QCoreApplication app(argc, argv);  // for the system locale and resources
  korvalin::AllocationTable table(korvalin::LoadDatabaseResource());
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool interactive = isatty(STDIN_FILENO) == 1;
  return korvalin::RunSorgu(args, {std::cin, std::cout, std::cerr, interactive}, table, QLocale::system());
}

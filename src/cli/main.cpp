// korvalin-sorgu: the plate lookup for scripts and batches. It answers from
// the embedded data in memory and writes no file.
#include "cli/Sorgu.h"
#include "data/AllocationTable.h"
#include "data/DatabaseResource.h"
#include "platform/StandardStreams.h"
#include "platform/UserLocale.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  korvalin::PrepareStandardStreams();
  QCoreApplication app(argc, argv);  // for the system locale and resources
  korvalin::AllocationTable table(korvalin::LoadDatabaseResource());
  const std::vector<std::string> args = korvalin::CommandLineArguments(argc, argv);
  const bool interactive = korvalin::StandardInputIsTerminal();
  return korvalin::RunSorgu(args, {std::cin, std::cout, std::cerr, interactive}, table, korvalin::UserLocale());
}

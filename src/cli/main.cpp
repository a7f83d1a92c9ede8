// korvalin-sorgu: the plate lookup for scripts and batches. It answers from
// the embedded data in memory and writes no file.
#include "cli/CharacterLocale.h"
#include "cli/DescriptorInput.h"
#include "cli/Sorgu.h"
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "platform/StandardStreams.h"
#include "platform/UserLocale.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
  constexpr int kStandardInput = 0;
  // Asked before anything opens a file, which could take a closed descriptor's number.
  const bool inputOpen = korvalin::DescriptorInput::IsOpen(kStandardInput);
  std::ios::sync_with_stdio(false);
  korvalin::PrepareStandardStreams();
  QCoreApplication app(argc, argv);  // for the resources
  korvalin::EmbeddedTable table(korvalin::LoadDatabaseResource());
  korvalin::DescriptorInput input(kStandardInput, inputOpen);
  const std::vector<std::string> args = korvalin::CommandLineArguments(argc, argv);
  const QLocale locale =
      korvalin::CharacterLocale([](const char* name) { return std::getenv(name); }, korvalin::UserLocale());
  return korvalin::RunSorgu(args, {input, std::cout, std::cerr}, table, locale);
}

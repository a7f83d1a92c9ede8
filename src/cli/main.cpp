// korvalin-sorgu: the plate lookup for scripts and batches. It answers from
// the embedded data file in memory and writes no file.
#include "cli/Sorgu.h"
#include "data/AllocationText.h"
#include "data/TextTable.h"
#include "platform/StandardInput.h"
#include "platform/StandardStreams.h"
#include "platform/StopRequests.h"
#include "platform/UserLocale.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
  // Both asked before anything opens a file, which could take a closed
  // descriptor's number.
  const std::unique_ptr<korvalin::InputSource> input = korvalin::OpenStandardInput();
  if (!korvalin::StandardOutputOpen()) {
    korvalin::StandardError().Write("korvalin-sorgu: çıktı yazılamadı: standart çıktı kapalı\n");
    return 1;
  }
  korvalin::WatchStopRequests();
  QCoreApplication app(argc, argv);  // for the resources
  korvalin::TextTable table(korvalin::LoadAllocationText());
  const std::vector<std::string> args = korvalin::CommandLineArguments(argc, argv);
  return korvalin::RunSorgu(args, {*input, korvalin::StandardOutput(), korvalin::StandardError(), korvalin::StopRequested},
                            table, korvalin::UserLocale());
}

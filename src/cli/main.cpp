// korvalin-sorgu: the plate lookup for scripts and batches. It answers from
// the embedded data file in memory and writes no file.
#include "cli/Sorgu.h"
#include "cli/SorguOutput.h"
#include "data/AllocationText.h"
#include "data/TextTable.h"
#include "i18n/Translations.h"
#include "platform/StandardInput.h"
#include "platform/StandardStreams.h"
#include "platform/StopRequests.h"
#include "platform/UiLanguages.h"
#include "platform/UserLocale.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
  // Both asked before anything opens a file, which could take a closed
  // descriptor's number.
  const std::unique_ptr<korvalin::InputSource> input = korvalin::OpenStandardInput();
  const bool outputOpen = korvalin::StandardOutputOpen();
  korvalin::WatchStopRequests();
  QCoreApplication app(argc, argv);  // for the resources
  // The texts in the user's language; Qt's own are left out, since the
  // options' errors are worded from the parser's English ones.
  const korvalin::Translations translations(korvalin::ChooseLanguage(korvalin::PreferredUiLanguages()),
                                            korvalin::Translations::QtTexts::Left);
  // Said once the texts are in effect; nothing is written on the output,
  // whatever file has since taken its number.
  if (!outputOpen)
    return korvalin::sorgu::ReportFailure(korvalin::StandardError(),
                                          QCoreApplication::translate("korvalin::sorgu", "çıktı yazılamadı"),
                                          QCoreApplication::translate("korvalin::sorgu", "standart çıktı kapalı"));
  korvalin::TextTable table(korvalin::LoadAllocationText());
  const std::vector<std::string> args = korvalin::CommandLineArguments(argc, argv);
  return korvalin::RunSorgu(args, {*input, korvalin::StandardOutput(), korvalin::StandardError(), korvalin::StopRequested},
                            table, korvalin::UserLocale());
}

/*
 * Runs one call of the command line from arguments to exit status. RunSorgu has the arguments
 * parsed first, and a status that comes back instead of options ends the run there. The table is
 * asked for next; three of the modes then go to the office listings, and plates go to
 * AnswerPlates, which feeds arguments or input lines to one answerer and flushes it before it
 * settles the status.
 */
#include "cli/Sorgu.h"

#include "cli/AnswerWriter.h"
#include "cli/LineReader.h"
#include "cli/OfficeListing.h"
#include "cli/SorguOptions.h"
#include "cli/SorguOutput.h"
#include "data/AllocationTable.h"
#include "data/TableProvider.h"

#include <variant>

namespace korvalin {

namespace {

using namespace sorgu;

// The plates of the arguments, or else the lines of the input, answered in
// turn until the input ends or a stop is asked for.
int AnswerPlates(const Options& options, SorguStreams streams, const AllocationTable& table, const QLocale& locale) {
  AnswerWriter answerer(options.format, streams.out, table, locale);
  Result<void, InputError> read;
  int stopped = 0;
  // Keeps the status itself as well as the yes or no, so that a stop with 130 ends the loop and is
  // still there to be returned.
  const auto stop = [&] { return (stopped = streams.stopRequested()) != 0; };
  if (!options.plates.empty()) {
    for (std::string_view plate : options.plates) {
      if (stop()) break;
      answerer.Answer(InputLine{plate});
    }
  } else {
    read = ReadLines(
        streams.in, [&answerer](const InputLine& line) { answerer.Answer(line); },
        [&answerer] { answerer.Output().Flush(); }, stop);
  }
  // What was answered is written before any failure is reported.
  if (!answerer.Output().Flush()) return OutputFailure(streams.err, answerer.Output());
  // A read that failed outranks a requested stop: the status is then 1, whatever `stopped` holds.
  if (!read) return ReportFailure(streams.err, QCoreApplication::translate("korvalin::sorgu", "standart girdi okunamadı"),
                                   read.error().message);
  return stopped;
}

}  // namespace

int RunSorgu(const std::vector<std::string>& args, SorguStreams streams, TableProvider& tables,
             const QLocale& locale) {
  const std::variant<Options, int> parsed = ParseOptions(args, streams);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const Options& options = std::get<Options>(parsed);

  // Asked for only after the options, so the help, the version and usage errors never depend on
  // it.
  const auto table = tables.Table();
  if (!table) return ReportFailure(streams.err, QCoreApplication::translate("korvalin::sorgu", "plaka verisi okunamadı"),
                                   table.error().message);
  switch (options.mode) {
    case Mode::Plates: break;
    case Mode::Office: return ListOffice(options, streams, *table.value());
    case Mode::Offices: return ListOffices(options, streams, *table.value());
    case Mode::Table: return ListTable(options, streams, *table.value());
  }
  return AnswerPlates(options, streams, *table.value(), locale);
}

}  // namespace korvalin

#pragma once

#include <QLocale>

#include <functional>
#include <string>
#include <vector>

namespace korvalin {

class ByteSink;
class InputSource;
class TableProvider;

// The command-line query:
//   korvalin-sorgu [--tsv|--json] [PLAKA...]   plates from the arguments, or
//                                              one a line from `in`
//   korvalin-sorgu [--tsv|--json] --buro AD    the series of one office
//   korvalin-sorgu [--tsv|--json] --burolar    the offices
//   korvalin-sorgu [--tsv|--json] --liste      the whole table
// Every plate is answered as a freshly opened window would answer it.
struct SorguStreams {
  InputSource& in;
  ByteSink& out;
  ByteSink& err;
  // Asked between blocks of input: 0 while the run may go on, otherwise the
  // exit status that the request to stop calls for (130 for an interrupt,
  // 143 for a termination). Lines answered before it are written whole.
  std::function<int()> stopRequested = [] { return 0; };
};

// Exit status: 0 a completed run, 1 the data, the input or the output failed
// or an office is unknown (with one line on `err` that says why), 2 a usage
// error, or what `stopRequested` asked for.
int RunSorgu(const std::vector<std::string>& args, SorguStreams streams, TableProvider& tables,
             const QLocale& locale);

}  // namespace korvalin

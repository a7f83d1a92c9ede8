#pragma once

#include <QLocale>

#include <iosfwd>
#include <string>
#include <vector>

namespace korvalin {

class InputSource;
class TableProvider;

// The command-line query: korvalin-sorgu [--tsv|--json] [PLATE...]. Plates come
// from the arguments, or one a line from `in` when there are none. Every
// plate is answered as a freshly opened window would answer it.
struct SorguStreams {
  InputSource& in;
  std::ostream& out;
  std::ostream& err;
};

// Exit status: 0 a completed run, 1 the data, the input or the output failed
// (with one line on `err` that says why), 2 a usage error.
int RunSorgu(const std::vector<std::string>& args, SorguStreams streams, TableProvider& tables,
             const QLocale& locale);

}  // namespace korvalin

#pragma once

#include <QLocale>

#include <iosfwd>
#include <string>
#include <vector>

namespace korvalin {

class AllocationTable;

// The command-line query: korvalin-sorgu [--tsv|--json] [PLATE...]. Plates come
// from the arguments, or one a line from `in` when there are none. Every
// plate is answered as a freshly opened window would answer it.
struct SorguStreams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool flushEachLine = false;  // for a person typing at a terminal
};

// Exit status: 0 a completed run, 1 the data or the output failed, 2 a usage error.
int RunSorgu(const std::vector<std::string>& args, SorguStreams streams, AllocationTable& table,
             const QLocale& locale);

}  // namespace korvalin

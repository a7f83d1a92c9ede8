// Build-time tool: turns the allocation data file (CSV) into the SQLite
// database that the executables embed.
#include "data/AllocationCsv.h"
#include "data/DatabaseBuilder.h"

#include <QFile>

#include <cstdio>

// Reads and parses the whole CSV before the database step begins, so unreadable or malformed input
// ends the run with 1 before that step; a wrong argument count gives 2.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s allocations.csv output.db\n", argv[0]);
    return 2;
  }
  // decodeName converts the locale's 8-bit path to a QString; the messages print the raw argument
  // instead.
  QFile csv(QFile::decodeName(argv[1]));
  if (!csv.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const auto rows = korvalin::ReadAllocationCsv(csv.readAll());
  if (!rows) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(rows.error().message));
    return 1;
  }
  if (const auto built = korvalin::BuildAllocationDatabase(rows.value(), QFile::decodeName(argv[2])); !built) {
    std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(built.error().message));
    return 1;
  }
  return 0;
}

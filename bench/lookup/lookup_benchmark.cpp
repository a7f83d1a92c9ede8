// Cost of one lookup as the window runs it (upper-casing, parsing and the
// search cascade over the in-memory table), and as the command line and the
// server run it (a line of bytes, with and without what the lookup
// remembers), per plate.
#include "data/AllocationTable.h"
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "lookup/AnswerJson.h"
#include "lookup/LineLookup.h"
#include "lookup/LookupPlate.h"
#include "lookup/PlateQuery.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace korvalin {
namespace {

// Built once, on the first call. The mix covers two to five digits, lower case and missing spaces,
// so a timing averages over them.
const QStringList& Plates() {
  static const QStringList plates = {
      QStringLiteral("34 GMA 12"),  QStringLiteral("34 gmx 12"),  QStringLiteral("34 TZG 12"),
      QStringLiteral("34 AB 123"),  QStringLiteral("34 AB 1234"), QStringLiteral("34 A 12345"),
      QStringLiteral("34 FB 1907"), QStringLiteral("34 B 123"),   QStringLiteral("06 ABC 12"),
      QStringLiteral("34ABCD12")};
  return plates;
}

void BM_ParsePlate(benchmark::State& state) {
  qsizetype i = 0;
  for (auto _ : state) {
    // DoNotOptimize keeps the compiler from dropping a call whose result is unused.
    benchmark::DoNotOptimize(ParsePlate(Plates()[i]));
    // Wraps after the tenth plate: (9 + 1) % 10 is 0.
    i = (i + 1) % Plates().size();
  }
}
BENCHMARK(BM_ParsePlate);

void BM_LookupPlate(benchmark::State& state) {
  EmbeddedTable tables(LoadDatabaseResource());
  // Fetched before the loop, so that loading and opening stay out of the time per lookup.
  const AllocationTable& table = *tables.Table().value();
  const QLocale locale(QLocale::Turkish);
  qsizetype i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LookupPlate(Plates()[i], table, locale));
    i = (i + 1) % Plates().size();
  }
}
BENCHMARK(BM_LookupPlate);

const std::vector<std::string>& Lines() {
  static const std::vector<std::string> lines = [] {
    std::vector<std::string> utf8;
    for (const QString& plate : Plates()) utf8.push_back(plate.toStdString());
    return utf8;
  }();
  return lines;
}

// A batch's lookup: one LineLookup for every line, which remembers the
// searches it made.
void BM_LineLookup(benchmark::State& state) {
  EmbeddedTable tables(LoadDatabaseResource());
  LineLookup lookup(*tables.Table().value(), QLocale(QLocale::Turkish));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(lookup.Answer(Lines()[i]));
    i = (i + 1) % Lines().size();
  }
}
BENCHMARK(BM_LineLookup);

// One plate asked alone, as the server's one-plate door asks it: a lookup
// of its own and the JSON answer.
void BM_LineLookupAlone(benchmark::State& state) {
  EmbeddedTable tables(LoadDatabaseResource());
  const AllocationTable& table = *tables.Table().value();
  const QLocale locale(QLocale::Turkish);
  size_t i = 0;
  for (auto _ : state) {
    LineLookup lookup(table, locale);
    benchmark::DoNotOptimize(JsonAnswer(lookup.Answer(Lines()[i])));
    i = (i + 1) % Lines().size();
  }
}
BENCHMARK(BM_LineLookupAlone);

void BM_OpenTable(benchmark::State& state) {
  const QByteArray image = LoadDatabaseResource();
  for (auto _ : state) {
    // A new object in each pass, over bytes loaded once outside the timing.
    EmbeddedTable tables(image);
    benchmark::DoNotOptimize(tables.Table());
  }
}
BENCHMARK(BM_OpenTable);

}  // namespace
}  // namespace korvalin

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Takes the benchmark flags it knows out of argv; it has to come before the run for filters to
  // apply.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

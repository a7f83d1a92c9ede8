#pragma once

#include "cli/Sorgu.h"
#include "cli/SorguOptions.h"

#include <string>

namespace korvalin {

class AllocationTable;
struct OfficeSeries;

namespace sorgu {

// The other direction: the table by office, in the form asked for.
int ListOffice(const Options& options, SorguStreams streams, const AllocationTable& table);  // --buro
int ListOffices(const Options& options, SorguStreams streams, const AllocationTable& table);  // --burolar
int ListTable(const Options& options, SorguStreams streams, const AllocationTable& table);  // --liste

// A series as --buro shows it: "34 C??", and for the club series the
// numbers of its block: "34 FB 1001-2000".
std::string SeriesShown(const OfficeSeries& series);

}  // namespace sorgu
}  // namespace korvalin

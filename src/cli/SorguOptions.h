#pragma once

#include "cli/Sorgu.h"

#include <QString>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace korvalin::sorgu {

enum class Format { Human, Tsv, Json };
enum class Mode { Plates, Office, Offices, Table };

// What the command line asks for.
struct Options {
  Format format = Format::Human;
  Mode mode = Mode::Plates;
  QString office;                       // --buro's name
  std::vector<std::string_view> plates; // the plates given as arguments, views into them
};

// The options, or the exit status when the arguments answer by themselves:
// the help or the version written on `streams.out`, or a usage error on
// `streams.err`.
std::variant<Options, int> ParseOptions(const std::vector<std::string>& args, SorguStreams streams);

}  // namespace korvalin::sorgu

#pragma once

#include "cli/OutputBuffer.h"
#include "cli/Sorgu.h"

#include <QString>

#include <string>
#include <string_view>

namespace korvalin::sorgu {

// What korvalin-sorgu writes besides the answers: whole texts on the output
// (the help, the version, a listing) and its one line on standard error,
// with the exit status that goes with it.

// Writes `text` whole and reports a failed write: 0, or 1.
int WriteText(SorguStreams streams, std::string_view text);

// "korvalin-sorgu: WHAT: WHY" on `err`; returns 1.
int ReportFailure(ByteSink& err, const char* what, const QString& why);

// The failed write of `output`, with the system's words for its error; returns 1.
int OutputFailure(ByteSink& err, const OutputBuffer& output);

// The usage error `what` and where the help is; returns 2.
int UsageError(ByteSink& err, const std::string& what);

}  // namespace korvalin::sorgu

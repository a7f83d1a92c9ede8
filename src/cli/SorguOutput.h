#pragma once

#include "cli/OutputBuffer.h"
#include "cli/Sorgu.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <string_view>

namespace korvalin::sorgu {

// What korvalin-sorgu writes besides the answers: whole texts on the output
// (the help, the version, a listing) and its one line on standard error,
// with the exit status that goes with it. Its texts are written in Turkish
// and marked for translation in the context "korvalin::sorgu".

// Writes `text` whole and reports a failed write: 0, or 1.
int WriteText(SorguStreams streams, std::string_view text);

// "korvalin-sorgu: WHAT: WHY" on `err`; returns 1.
int ReportFailure(ByteSink& err, const QString& what, const QString& why);

// The failed write of `output`, with the system's words for its error; returns 1.
int OutputFailure(ByteSink& err, const OutputBuffer& output);

// The usage error `what` and where the help is; returns 2.
int UsageError(ByteSink& err, const QString& what);

}  // namespace korvalin::sorgu

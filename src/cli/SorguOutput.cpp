/*
 * Writes the program's own messages and turns each outcome into an exit status: 0 for written
 * text, 1 for a failure, 2 for wrong usage. Failed writes to the error stream are ignored, as the
 * status still tells.
 */
#include "cli/SorguOutput.h"

#include "platform/SystemErrorText.h"

namespace korvalin::sorgu {

namespace {

constexpr char kProgram[] = "korvalin-sorgu: ";

}  // namespace

int WriteText(SorguStreams streams, std::string_view text) {
  OutputBuffer output(streams.out);
  output.Append(text);
  return output.Flush() ? 0 : OutputFailure(streams.err, output);
}

int ReportFailure(ByteSink& err, const char* what, const QString& why) {
  err.Write(kProgram + std::string(what) + ": " + why.toStdString() + '\n');
  return 1;
}

int OutputFailure(ByteSink& err, const OutputBuffer& output) {
  // 0 means that the sink left no system error, so a general text is shown.
  const int number = output.ErrorNumber();
  return ReportFailure(err, "çıktı yazılamadı", number ? SystemErrorText(number) : QStringLiteral(u"akış hatası"));
}

int UsageError(ByteSink& err, const std::string& what) {
  err.Write(kProgram + what + "\nYardım için: korvalin-sorgu --help\n");
  return 2;
}

}  // namespace korvalin::sorgu

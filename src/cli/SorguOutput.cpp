/*
 * Writes the program's own texts and error lines and turns each outcome into an exit status.
 */
#include "cli/SorguOutput.h"

#include "platform/SystemErrorText.h"

namespace korvalin::sorgu {

namespace {

constexpr char kProgram[] = "korvalin-sorgu: ";

}  // namespace

int WriteText(SorguStreams streams, std::string_view text) {
  // The buffer writes nothing when it is destroyed, so the Flush() below is what sends a short
  // text out and shows whether that worked.
  OutputBuffer output(streams.out);
  output.Append(text);
  return output.Flush() ? 0 : OutputFailure(streams.err, output);
}

int ReportFailure(ByteSink& err, const QString& what, const QString& why) {
  // The result of this write is not looked at: the status is 1 either way.
  err.Write(kProgram + what.toStdString() + ": " + why.toStdString() + '\n');
  return 1;
}

int OutputFailure(ByteSink& err, const OutputBuffer& output) {
  // 0 means the system gave no error number, so a general text takes the place of its words.
  const int number = output.ErrorNumber();
  return ReportFailure(err, QCoreApplication::translate("korvalin::sorgu", "çıktı yazılamadı"),
                       number ? SystemErrorText(number) : QCoreApplication::translate("korvalin::sorgu", "akış hatası"));
}

int UsageError(ByteSink& err, const QString& what) {
  err.Write(kProgram + what.toStdString() + '\n' +
            QCoreApplication::translate("korvalin::sorgu", "Yardım için: %1")
                .arg(QStringLiteral("korvalin-sorgu --help"))
                .toStdString() +
            '\n');
  return 2;
}

}  // namespace korvalin::sorgu

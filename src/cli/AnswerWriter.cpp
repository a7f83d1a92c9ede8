/*
 * Gives one output line for an input line: the lookup's answer goes to the encoder of the chosen
 * format, which writes straight into memory taken from the output buffer.
 */
#include "cli/AnswerWriter.h"

#include "lookup/AnswerHuman.h"
#include "lookup/AnswerJson.h"
#include "lookup/AnswerTsv.h"

namespace korvalin::sorgu {

namespace {

// The line `write` makes of `answer`, at most `size(answer)` bytes, and its end.
template <typename Size, typename Write>
[[gnu::always_inline]] inline void WriteLine(OutputBuffer& output, const LineAnswer& answer, Size size, Write write) {
  // Room is asked for the longest line the encoder may write plus its newline; when there is none,
  // the line is left out whole, never in part.
  char* const line = output.Room(size(answer) + 1);
  if (!line) return;
  char* const end = write(line, answer);
  *end = '\n';
  // The size asked for was an upper bound, so only the bytes up to and including the newline count
  // as output.
  output.Commit(static_cast<size_t>(end + 1 - line));
}

}  // namespace

AnswerWriter::AnswerWriter(Format format, ByteSink& out, const AllocationTable& table, const QLocale& locale)
    : format_(format), lookup_(table, locale), output_(out) {}

void AnswerWriter::Answer(const InputLine& line) {
  if (output_.Failed()) return;
  const LineAnswer answer =
      line.cut ? lookup_.AnswerHeld(line.text, line.compact, line.compactFits) : lookup_.Answer(line.text);
  switch (format_) {
    case Format::Tsv: return WriteLine(output_, answer, TsvAnswerSize, WriteTsvAnswer);
    case Format::Json: return WriteLine(output_, answer, JsonAnswerSize, WriteJsonAnswer);
    case Format::Human: return WriteLine(output_, answer, HumanAnswerSize, WriteHumanAnswer);
  }
}

}  // namespace korvalin::sorgu

#pragma once

#include "cli/OutputBuffer.h"
#include "cli/SorguOptions.h"
#include "common/Lines.h"
#include "lookup/LineLookup.h"

#include <QLocale>

namespace korvalin {

class AllocationTable;

namespace sorgu {

// Answers the lines of a batch one by one into an output buffer, in one of
// the three forms: each line is answered by the lookup (which remembers the
// answers a batch repeats) and written by the form's encoder, one line of
// output a line of input.
class AnswerWriter {
public:
  AnswerWriter(Format format, ByteSink& out, const AllocationTable& table, const QLocale& locale);

  void Answer(const InputLine& line);

  OutputBuffer& Output() { return output_; }

private:
  Format format_;
  LineLookup lookup_;
  OutputBuffer output_;
};

}  // namespace sorgu
}  // namespace korvalin

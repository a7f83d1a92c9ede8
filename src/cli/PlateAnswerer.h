#pragma once

#include "cli/AnswerCache.h"
#include "cli/LineReader.h"
#include "cli/OutputBuffer.h"
#include "cli/SorguOptions.h"
#include "lookup/AsciiPlateKey.h"

#include <QLocale>

#include <string>
#include <string_view>

namespace korvalin {

class AllocationTable;
struct PlateAnswer;

namespace sorgu {

// Answers the lines of a batch one by one into an output buffer, in one of
// the three forms. Plain ASCII plates that share an answer key share the
// answer, worked out once: the lookup and the forming of its text cost far
// more than reading the key (for JSON, 5.5 s a million plates without,
// against the time of TSV with).
class PlateAnswerer {
public:
  PlateAnswerer(Format format, ByteSink& out, const AllocationTable& table, const QLocale& locale);

  void Answer(const InputLine& line);

  OutputBuffer& Output() { return output_; }

private:
  void AnswerJson(std::string_view input);
  void AnswerPlainJson(std::string_view input, int tried, int matched, std::string_view found);
  void AnswerEscapedJson(std::string_view input, int tried, int matched, std::string_view found);
  void AnswerCut(const InputLine& line);
  void Write(std::string_view input, bool cut, const PlateAnswer& answer);
  std::string Form(const PlateAnswer& answer) const;
  void AppendEscaped(std::string_view input);

  Format format_;
  const AllocationTable& table_;
  const QLocale& locale_;
  AsciiPlateKey key_;
  AnswerCache cache_;
  OutputBuffer output_;
  std::string scratch_;
};

}  // namespace sorgu
}  // namespace korvalin

#include "lookup/AnswerTsv.h"

#include "lookup/TextEscape.h"

namespace korvalin {

namespace {

constexpr PlainBytes kTsvPlain = PrintableBut("\\\"");
constexpr size_t kLongestEscape = 4;  // \xHH for one byte
constexpr std::string_view kCut = "…";

// The one escaping routine of a TSV cell.
char* WriteTsvCell(char* at, std::string_view text) {
  return WriteEscaped(at, text, kTsvPlain,
                      [](char* to, unsigned char c, bool) { return WriteBackslashEscape(to, c); });
}

// "\theading\tdistrict\tprovince": the cells after the input. Heading and
// district as a freshly opened window shows them; the province's name, or
// nothing. Written once a finding (out of line, so that the check before
// every later copy stays a few instructions), then copied.
[[gnu::noinline]] void WriteTsvAnswerTail(const Finding& finding, std::string& tail) {
  const std::string_view district = finding.district ? std::string_view(*finding.district) : std::string_view();
  for (const std::string_view cell :
       {std::string_view(finding.heading), district, std::string_view(finding.province)}) {
    tail.push_back('\t');
    AppendTsvCell(tail, cell);
  }
}

const std::string& TsvAnswerTail(const Finding& finding) {
  std::string& tail = finding.written[kTsvSlot];
  if (tail.empty()) WriteTsvAnswerTail(finding, tail);
  return tail;
}

}  // namespace

void AppendTsvCell(std::string& out, std::string_view text) {
  AppendWritten(out, text.size() * kLongestEscape, [&](char* at) { return WriteTsvCell(at, text); });
}

size_t TsvAnswerSize(const LineAnswer& answer) {
  return answer.input.size() * kLongestEscape + kCut.size() + TsvAnswerTail(*answer.finding).size();
}

char* WriteTsvAnswer(char* at, const LineAnswer& answer) {
  at = answer.plainText ? Put(at, answer.input) : WriteTsvCell(at, answer.input);
  if (answer.inputTruncated) at = Put(at, kCut);
  return Put(at, TsvAnswerTail(*answer.finding));
}

std::string TsvAnswer(const LineAnswer& answer) {
  std::string line;
  AppendWritten(line, TsvAnswerSize(answer), [&](char* at) { return WriteTsvAnswer(at, answer); });
  return line;
}

}  // namespace korvalin

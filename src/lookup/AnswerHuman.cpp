#include "lookup/AnswerHuman.h"

#include "lookup/OutcomeWords.h"
#include "lookup/TextEscape.h"

namespace korvalin {

namespace {

constexpr PlainBytes kHumanPlain = PrintableBut("\\");
constexpr size_t kLongestEscape = 4;  // \xHH for one byte
constexpr std::string_view kCut = "…";

// The one escaping routine of the human form's input.
char* WriteHumanText(char* at, std::string_view text) {
  return WriteEscaped(at, text, kHumanPlain,
                      [](char* to, unsigned char c, bool) { return WriteBackslashEscape(to, c); });
}

std::string Phrase(PlateOutcome outcome) {
  return OutcomePhrase(outcome).toStdString();
}

const std::string& Utf8Unallocated() {
  static const std::string text = QString::fromUtf16(kUnallocated).toStdString();
  return text;
}

// " → " and the answer: written once a finding, then copied.
[[gnu::noinline]] void WriteHumanAnswerTail(const Finding& finding, std::string& tail) {
  tail = " → " + HumanFinding(finding);
}

const std::string& HumanAnswerTail(const Finding& finding) {
  std::string& tail = finding.written[kHumanSlot];
  if (tail.empty()) WriteHumanAnswerTail(finding, tail);
  return tail;
}

}  // namespace

std::string HumanFinding(const Finding& finding) {
  // A fresh window shows an empty district where the answer leaves it as it was.
  const std::string district = finding.district.value_or(std::string());
  switch (finding.outcome) {
    case PlateOutcome::Found: return finding.heading + " / " + district;
    case PlateOutcome::NotAllocated: {
      // The never-allocated word in the reader's language; another district as it is.
      const std::string shown = finding.district == Utf8Unallocated() ? UnallocatedShown().toStdString() : district;
      return shown + " (" + Phrase(finding.outcome) + ")";
    }
    case PlateOutcome::OtherProvince: return finding.province + " (" + Phrase(finding.outcome) + ")";
    default: return Phrase(finding.outcome);
  }
}

size_t HumanAnswerSize(const LineAnswer& answer) {
  return answer.input.size() * kLongestEscape + kCut.size() + HumanAnswerTail(*answer.finding).size();
}

char* WriteHumanAnswer(char* at, const LineAnswer& answer) {
  at = answer.plainText ? Put(at, answer.input) : WriteHumanText(at, answer.input);
  if (answer.inputTruncated) at = Put(at, kCut);
  return Put(at, HumanAnswerTail(*answer.finding));
}

std::string HumanAnswer(const LineAnswer& answer) {
  std::string line;
  AppendWritten(line, HumanAnswerSize(answer), [&](char* at) { return WriteHumanAnswer(at, answer); });
  return line;
}

}  // namespace korvalin

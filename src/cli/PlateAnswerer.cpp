#include "cli/PlateAnswerer.h"

#include "cli/AnswerFormat.h"
#include "data/AllocationTable.h"
#include "lookup/AnswerJson.h"
#include "lookup/LookupPlate.h"
#include "lookup/PlateReader.h"
#include "lookup/Province.h"
#include "lookup/UpperCase.h"
#include "lookup/Utf8Sequence.h"

#include <QStringDecoder>

#include <array>
#include <cstring>
#include <optional>
#include <span>

namespace korvalin::sorgu {

namespace {

// The line as text; a line that is not UTF-8 is answered as such, never looked up.
PlateAnswer Lookup(std::string_view input, const AllocationTable& table, const QLocale& locale) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
  const QString text = decoder(QByteArrayView(input.data(), static_cast<qsizetype>(input.size())));
  if (!decoder.hasError()) return LookupPlate(text, table, locale);
  PlateAnswer answer{.outcome = PlateOutcome::InvalidText};
  answer.provinceCode = ProvinceCode(QString(text).remove(u' '));
  answer.province = ProvinceName(answer.provinceCode);
  return answer;
}

// `text` without a last UTF-8 sequence that was cut short.
std::string_view WithoutCutCharacter(std::string_view text) {
  size_t lead = text.size();
  while (lead > 0 && text.size() - lead < 3 && (static_cast<unsigned char>(text[lead - 1]) & 0xC0) == 0x80) --lead;
  if (lead == 0 || static_cast<unsigned char>(text[lead - 1]) < 0xC0) return text;
  return Utf8SequenceLength(text.substr(lead - 1)) == 0 ? text.substr(0, lead - 1) : text;
}

}  // namespace

PlateAnswerer::PlateAnswerer(Format format, ByteSink& out, const AllocationTable& table, const QLocale& locale)
    : format_(format), table_(table), locale_(locale), key_(UpperCasesToDottedI(locale)), output_(out) {}

void PlateAnswerer::Answer(const InputLine& line) {
  if (output_.Failed()) return;
  if (line.cut) return AnswerCut(line);
  const std::string_view input = line.text;
  const bool known = key_.Read(input);
  if (!known) return Write(input, false, Lookup(input, table_, locale_));
  if (format_ == Format::Json) return AnswerJson(input);
  if (key_.HasControl())
    AppendEscaped(input);
  else
    output_.Append(input);
  const std::string* answer = cache_.Find(key_);
  output_.Append(answer ? *answer : cache_.Store(key_, Form(Lookup(input, table_, locale_))));
}

// A line with an answer key, in JSON. Its search (the keys tried, from the
// plate's reading) is written anew; what was found (the tail, shared by many
// keys) is remembered, with how many keys were tried and which matched.
// Remembering each key's whole object instead made JSON four times as slow
// as TSV: every line then read some hundred bytes of its own from memory.
void PlateAnswerer::AnswerJson(std::string_view input) {
  const std::string* tail = cache_.Find(key_);
  if (!tail) {
    const PlateAnswer answer = Lookup(input, table_, locale_);
    const qsizetype matched = answer.keyMatched ? answer.keysTried.size() - 1 : -1;
    std::string stored(1, static_cast<char>(answer.keysTried.size() * 4 + matched + 1));
    AppendJsonAnswerTail(stored, answer);
    stored.push_back('\n');
    tail = &cache_.Store(key_, std::move(stored));
  }
  const int tried = (*tail)[0] / 4, matched = (*tail)[0] % 4;
  const std::string_view found = std::string_view(*tail).substr(1);
  if (key_.HasControl() || key_.HasQuote()) return AnswerEscapedJson(input, tried, matched, found);
  AnswerPlainJson(input, tried, matched, found);
}

// A line whose text needs no JSON escape; nor then do its compact text and
// its keys, made of its bytes, "34" and "?". They are copied between their
// quotes into one buffer without looking at each byte, which halved the
// time of a JSON batch (callgrind: 578 M instructions for 200,000 plates
// with the escaping writer).
void PlateAnswerer::AnswerPlainJson(std::string_view input, int tried, int matched, std::string_view found) {
  const std::string_view compact = key_.Compact();
  const PlateReader<char>& plate = key_.Reading();
  // The fixed text of an object is under 200 bytes; a keyed line is short.
  const size_t room = input.size() + compact.size() + found.size() + 200;
  char* const line = output_.Room(room);
  if (!line) return;
  char* at = line;
  const auto put = [&at](std::string_view text) {
    std::memcpy(at, text.data(), text.size());
    at += text.size();
  };
  const auto putKey = [&](int i) {
    *at++ = '"';
    at = plate.WriteKey(i, at);
    *at++ = '"';
  };
  put("{\"input\":\"");
  put(input);
  put("\",\"compact\":\"");
  put(compact);
  put("\",\"keys\":[");
  for (int i = 0; i < tried; ++i) {
    if (i) *at++ = ',';
    putKey(i);
  }
  put("],\"matched\":");
  if (matched)
    putKey(matched - 1);
  else
    put("null");
  put(",\"digits\":");
  const int digits = plate.DigitCount();
  if (digits >= 10) *at++ = static_cast<char>('0' + digits / 10);
  *at++ = static_cast<char>('0' + digits % 10);
  put(found);
  output_.Commit(static_cast<size_t>(at - line));
}

// The same for a line with characters that JSON escapes.
void PlateAnswerer::AnswerEscapedJson(std::string_view input, int tried, int matched, std::string_view found) {
  const PlateReader<char>& plate = key_.Reading();
  // "34", three letters of up to four bytes each, two more.
  std::array<std::array<char, 16>, PlateReader<char>::kMaxKeys> text;
  std::array<std::string_view, PlateReader<char>::kMaxKeys> keys;
  for (int i = 0; i < plate.KeyCount(); ++i) {
    char* const key = text[static_cast<size_t>(i)].data();
    keys[static_cast<size_t>(i)] = std::string_view(key, static_cast<size_t>(plate.WriteKey(i, key) - key));
  }
  scratch_.clear();
  AppendJsonAnswerHead(scratch_, input, key_.Compact(), false);
  AppendJsonAnswerSearch(scratch_, std::span(keys.data(), static_cast<size_t>(tried)),
                         matched ? std::optional(keys[static_cast<size_t>(matched - 1)]) : std::nullopt,
                         plate.DigitCount());
  scratch_.append(found);
  output_.Append(scratch_);
}

// A line longer than any plate was held in part: its text without blanks
// answers for it when that fits, and otherwise it is no plate.
void PlateAnswerer::AnswerCut(const InputLine& line) {
  const std::string_view head = WithoutCutCharacter(line.text);
  PlateAnswer answer;
  if (line.compactFits) {
    answer = Lookup(line.compact, table_, locale_);
  } else {
    answer.outcome = PlateOutcome::NotAPlate;
    answer.provinceCode = ProvinceCode(QString::fromUtf8(line.compact.substr(0, 2)));
    answer.province = ProvinceName(answer.provinceCode);
  }
  Write(head, true, answer);
}

void PlateAnswerer::Write(std::string_view input, bool cut, const PlateAnswer& answer) {
  if (format_ == Format::Json) {
    scratch_ = JsonAnswer(input, answer, cut);
    scratch_.push_back('\n');
    return output_.Append(scratch_);
  }
  AppendEscaped(input);
  if (cut) output_.Append("…");
  output_.Append(Form(answer));
}

// What follows the line's own text: the TSV cells or the human answer.
std::string PlateAnswerer::Form(const PlateAnswer& answer) const {
  if (format_ == Format::Tsv) return TsvAnswer(answer);
  return " → " + HumanAnswer(answer) + "\n";
}

void PlateAnswerer::AppendEscaped(std::string_view input) {
  scratch_.clear();
  AppendTsvCell(scratch_, input);
  output_.Append(scratch_);
}

}  // namespace korvalin::sorgu

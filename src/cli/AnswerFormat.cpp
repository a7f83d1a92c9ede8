/*
 * Turns a PlateAnswer into text, either one phrase for a reader or tab-separated cells. Both forms
 * convert Qt strings to UTF-8, but only the cells pass through AppendTsvCell, which escapes
 * whatever could break a row.
 */
#include "cli/AnswerFormat.h"

#include "lookup/OutcomeWords.h"
#include "lookup/Utf8Sequence.h"

namespace korvalin {

namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// One TSV cell of `text`, escaped.
void AppendTsvText(std::string& out, QStringView text) {
  thread_local std::string utf8;
  EncodeUtf8(text, utf8);
  AppendTsvCell(out, utf8);
}

// A fresh window shows an empty district where the answer leaves it as it was.
QString FreshDistrict(const PlateAnswer& answer) {
  return answer.district.value_or(QString());
}

}  // namespace

std::string HumanAnswer(const PlateAnswer& answer) {
  switch (answer.outcome) {
    case PlateOutcome::Found: return Utf8(answer.heading + QStringLiteral(" / ") + FreshDistrict(answer));
    case PlateOutcome::NotAllocated:
      return Utf8(FreshDistrict(answer) + QStringLiteral(" (") + OutcomePhrase(answer.outcome) + u')');
    case PlateOutcome::OtherProvince:
      return Utf8(answer.province + QStringLiteral(" (") + OutcomePhrase(answer.outcome) + u')');
    default: return Utf8(OutcomePhrase(answer.outcome));
  }
}

void AppendTsvCell(std::string& out, std::string_view text) {
  // text from `plain` up to `i` needs no escape and is not yet copied; it goes out in one append
  // when an escape or the end is reached.
  size_t plain = 0;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '\\' && c < 0x7F) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      // Length 0 means no valid sequence starts here: only this byte is escaped, and the scan goes
      // on at the next one.
      if (const size_t length = Utf8SequenceLength(text.substr(i))) {
        i += length;
        continue;
      }
    }
    out.append(text.substr(plain, i - plain));
    switch (c) {
      case '\\': out.append("\\\\"); break;
      case '\t': out.append("\\t"); break;
      case '\r': out.append("\\r"); break;
      // High half first, in lower case: 0x7F gives \x7f, and a line feed, which has no case of its
      // own, gives \x0a.
      default: out.append({'\\', 'x', kHex[c >> 4], kHex[c & 15]});
    }
    plain = ++i;
  }
  out.append(text.substr(plain));
}

std::string TsvAnswer(const PlateAnswer& answer) {
  std::string text = "\t";
  AppendTsvText(text, answer.heading);
  text.push_back('\t');
  AppendTsvText(text, answer.district ? QStringView(*answer.district) : QStringView());
  text.push_back('\t');
  AppendTsvText(text, answer.province);
  text.push_back('\n');
  return text;
}

}  // namespace korvalin

/*
 * Turns a PlateAnswer into UTF-8 bytes for the terminal, for a TSV row or for a JSON object.
 * JsonAnswer builds an object that includes the input, while HumanAnswer and TsvAnswer give only
 * the part that follows it, so their caller has to write the input first. AppendTsvCell is shared
 * with that caller, so input and answer cells are escaped alike. The functions keep no state
 * between calls; the Append helpers add to the caller's string and leave what it already holds.
 */
#include "cli/AnswerFormat.h"

namespace korvalin {

namespace {

constexpr char kHex[] = "0123456789abcdef";

std::string Utf8(const QString& text) {
  return text.toStdString();
}

// Escapes at the byte level: every byte of a multi-byte UTF-8 sequence is
// 0x80 or above and passes through unchanged.
void AppendJsonString(std::string& out, const QString& text) {
  out.push_back('"');
  for (const char ch : Utf8(text)) {
    const unsigned char c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out.append("\\\""); break;
      case '\\': out.append("\\\\"); break;
      case '\n': out.append("\\n"); break;
      case '\r': out.append("\\r"); break;
      case '\t': out.append("\\t"); break;
      default:
        if (c < 0x20)
          out.append({'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]});
        else
          out.push_back(ch);
    }
  }
  out.push_back('"');
}

// Keeps "no value" apart from an empty text: nullopt becomes a bare null, an empty QString becomes
// "".
void AppendJsonString(std::string& out, const std::optional<QString>& text) {
  if (text)
    AppendJsonString(out, *text);
  else
    out.append("null");
}

// A fresh window shows an empty district where the answer leaves it as it was.
QString FreshDistrict(const PlateAnswer& answer) {
  return answer.district.value_or(QString());
}

}  // namespace

const char* OutcomeName(PlateOutcome outcome) {
  switch (outcome) {
    case PlateOutcome::Empty: return "empty";
    case PlateOutcome::Found: return "found";
    case PlateOutcome::NotAllocated: return "not-allocated";
    case PlateOutcome::NoOfficeForDigitCount: return "no-office-for-digit-count";
    case PlateOutcome::NotIstanbulPlate: return "not-istanbul-plate";
    case PlateOutcome::InvalidText: return "invalid-text";
    case PlateOutcome::TableUnavailable: return "table-unavailable";
  }
  // Reached only by a value that matches no enumerator. The switch has no default, so compilers
  // can warn when a new outcome lacks a name.
  return "table-unavailable";
}

std::string HumanAnswer(const PlateAnswer& answer) {
  switch (answer.outcome) {
    case PlateOutcome::Found: return Utf8(answer.heading + QStringLiteral(" / ") + FreshDistrict(answer));
    case PlateOutcome::NotAllocated: return Utf8(FreshDistrict(answer));
    case PlateOutcome::Empty: return "boş satır";
    case PlateOutcome::NoOfficeForDigitCount: return "bu rakam sayısı için tescil bürosu yok";
    case PlateOutcome::NotIstanbulPlate: return "geçerli bir İstanbul plakası değil";
    case PlateOutcome::InvalidText: return "geçerli bir metin değil (UTF-8 olmayan bayt)";
    case PlateOutcome::TableUnavailable: return "plaka verisi okunamadı";
  }
  return "plaka verisi okunamadı";
}

// Copies unescaped stretches in one go: `plain` marks where the current stretch starts. For a,
// TAB, b the loop stops at i = 1, appends "a", sets plain to 2 and writes \t; the last append adds
// "b". Bytes from 0x80 up are kept, so UTF-8 letters survive.
void AppendTsvCell(std::string& out, std::string_view text) {
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '\\' && c != 0x7F) continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '\\': out.append("\\\\"); break;
      case '\t': out.append("\\t"); break;
      case '\r': out.append("\\r"); break;
      // A line feed takes this path too and becomes \x0a, and DEL becomes \x7f, so no cell can
      // break its row.
      default: out.append({'\\', 'x', kHex[c >> 4], kHex[c & 15]});
    }
  }
  out.append(text.substr(plain));
}

std::string TsvAnswer(const PlateAnswer& answer) {
  // The leading tab closes the input cell that the caller has already written; heading and
  // district follow, and the newline ends the row.
  std::string text = "\t";
  AppendTsvCell(text, Utf8(answer.heading));
  text.push_back('\t');
  AppendTsvCell(text, Utf8(FreshDistrict(answer)));
  text.push_back('\n');
  return text;
}

std::string JsonAnswer(std::string_view input, const PlateAnswer& answer) {
  std::string out = "{\"input\":";
  // Bytes that are not valid UTF-8 turn into U+FFFD here, so the JSON stays valid text even for an
  // InvalidText answer.
  AppendJsonString(out, QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size())));
  out.append(",\"compact\":");
  AppendJsonString(out, answer.query.compact);
  out.append(",\"keys\":[");
  for (qsizetype i = 0; i < answer.keysTried.size(); ++i) {
    if (i) out.push_back(',');
    AppendJsonString(out, answer.keysTried[i]);
  }
  out.append("],\"matched\":");
  // An empty matchedKey means that no key matched, and is written as null.
  AppendJsonString(out, answer.matchedKey.isEmpty() ? std::nullopt : std::optional<QString>(answer.matchedKey));
  out.append(",\"digits\":").append(std::to_string(answer.query.digitCount));
  out.append(",\"office\":");
  AppendJsonString(out, answer.office);
  out.append(",\"heading\":");
  AppendJsonString(out, answer.heading);
  out.append(",\"district\":");
  AppendJsonString(out, FreshDistrict(answer));
  out.append(",\"status\":\"").append(OutcomeName(answer.outcome)).append("\"}\n");
  return out;
}

}  // namespace korvalin

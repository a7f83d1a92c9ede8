// Fuzzes the command-line query with arbitrary input and checks that no
// line is lost or changed and that the remembered answers (TSV and the human
// format) agree with the full lookup (JSON) on every line:
// - one output line per input line, in every format;
// - four TSV cells a line, none with a double quote; the first gives back
//   the input line exactly
//   (after a leading UTF-8 mark is dropped; UTF-16 input with a mark is
//   checked for agreement between the forms only);
// - TSV heading/district/province equal the JSON fields of the same line;
// - a line that is not UTF-8 is "invalid-text" and gets no district;
// - every output is valid UTF-8, whatever the input.
//
// Input: one byte of options, then the text.
//   bits 0-1  locale: Turkish, English, C, Azerbaijani
//   bits 2-4  the stream hands out at most 1, 2, 3, 7, 64, 4095, 65536 or
//             any number of bytes per read, so lines are split across reads
//   bit 5     the lines are given as arguments instead of on standard input
#include "FuzzCheck.h"

#include "MemoryInput.h"
#include "cli/Sorgu.h"
#include "common/ByteSink.h"
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

using namespace korvalin;

namespace {

EmbeddedTable& Tables() {
  static EmbeddedTable tables(LoadDatabaseResource());
  return tables;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
    parts.push_back(text.substr(0, end));
  parts.push_back(text);
  return parts;
}

// Output lines: every line ends in "\n".
std::vector<std::string_view> OutputLines(std::string_view out, const QString& input) {
  if (out.empty()) return {};
  FUZZ_REQUIRE(out.back() == '\n', input);
  out.remove_suffix(1);
  return Split(out, '\n');
}

// Undoes the escapes of a TSV cell (`tsv`) or of the human form's input;
// false on a malformed cell.
bool Unescape(std::string_view cell, std::string* text, bool tsv = true) {
  text->clear();
  for (size_t i = 0; i < cell.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(cell[i]);
    if (c < 0x20 || c == 0x7F) return false;  // controls are always escaped
    if (c == '"' && tsv) return false;        // and so is a double quote in TSV
    if (c != '\\') {
      text->push_back(cell[i]);
      continue;
    }
    if (++i == cell.size()) return false;
    switch (cell[i]) {
      case '\\': text->push_back('\\'); break;
      case 't': text->push_back('\t'); break;
      case 'r': text->push_back('\r'); break;
      case 'x': {
        if (i + 2 >= cell.size()) return false;
        const std::string hex(cell.substr(i + 1, 2));
        if (hex.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
        const unsigned char value = static_cast<unsigned char>(std::stoi(hex, nullptr, 16));
        // Only controls, the double quote and bytes outside UTF-8 take \x.
        if (value >= 0x20 && value < 0x7F && !(tsv && value == '"')) return false;
        text->push_back(static_cast<char>(value));
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return true;
}

struct Run {
  std::string out;
  std::string err;
};

Run Sorgu(const std::vector<std::string>& args, std::string_view input, size_t chunk,
          const QLocale& locale) {
  MemoryInput in(input, chunk);
  StringSink out, err;
  const int status = RunSorgu(args, {in, out, err}, Tables(), locale);
  const QString shown = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
  FUZZ_REQUIRE(status == 0, shown);
  FUZZ_REQUIRE(err.str().empty(), shown);
  return {out.str(), err.str()};
}

size_t ChunkOf(uint8_t options) {
  constexpr size_t chunks[] = {1, 2, 3, 7, 64, 4095, 65536, std::numeric_limits<size_t>::max()};
  return chunks[(options >> 2) & 7];
}

bool IsUtf8(const std::string& text) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  (void)decoder(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
  return !decoder.hasError();
}

// The human format's answer for a line, from the full lookup's fields.
std::string HumanAnswer(const QJsonObject& json) {
  const QString status = json[QStringLiteral("status")].toString();
  const QString heading = json[QStringLiteral("heading")].toString();
  const QString district = json[QStringLiteral("district")].toString();
  if (status == QLatin1String("found")) return (heading + QStringLiteral(" / ") + district).toStdString();
  if (status == QLatin1String("not-allocated")) return district.toStdString() + " (bu seri 04.04.2012 tarihli tabloda bu rakam sayısıyla yok)";
  if (status == QLatin1String("other-province"))
    return json[QStringLiteral("province")].toString().toStdString() + " (ilçe yalnız İstanbul plakaları için bilinir)";
  if (status == QLatin1String("empty")) return "boş satır";
  if (status == QLatin1String("no-office-for-digit-count")) return "bu rakam sayısı için tescil bürosu yok";
  if (status == QLatin1String("not-a-plate")) return "geçerli bir plaka değil";
  if (status == QLatin1String("invalid-text")) return "geçerli bir metin değil (UTF-8 olmayan bayt)";
  return "plaka verisi okunamadı";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t options = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const QLocale locale = LocaleOf(options);
  const bool asArguments = options & 32;

  // A UTF-16 or UTF-32 mark makes the input text of another encoding: the
  // lines are not the bytes, so only the agreement between the forms is
  // checked. (The UTF-32 little-endian mark begins like UTF-16's.)
  const bool otherEncoding = !asArguments && (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
                                              text.starts_with(std::string_view("\x00\x00\xFE\xFF", 4)));
  // What each line is, as the reader must see it.
  std::string_view lineText = text;
  if (!asArguments && lineText.starts_with("\xEF\xBB\xBF")) lineText.remove_prefix(3);
  std::vector<std::string_view> lines = Split(lineText, '\n');
  std::vector<std::string> formats[3] = {{"--tsv"}, {"--json"}, {}};
  std::string_view stdinText = text;
  if (asArguments) {
    // Arguments are taken whole: no line end is stripped.
    for (auto& args : formats) {
      args.push_back("--");
      for (std::string_view line : lines) args.emplace_back(line);
    }
    stdinText = {};
  } else {
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines)
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }

  const size_t chunk = ChunkOf(options);
  const Run tsv = Sorgu(formats[0], stdinText, chunk, locale);
  const Run json = Sorgu(formats[1], stdinText, chunk, locale);
  const Run human = Sorgu(formats[2], stdinText, chunk, locale);
  const std::vector<std::string_view> tsvLines = OutputLines(tsv.out, shown);
  const std::vector<std::string_view> jsonLines = OutputLines(json.out, shown);
  const std::vector<std::string_view> humanLines = OutputLines(human.out, shown);
  FUZZ_REQUIRE(jsonLines.size() == tsvLines.size() && humanLines.size() == tsvLines.size(), shown);
  for (const Run* run : {&tsv, &json, &human}) FUZZ_REQUIRE(IsUtf8(run->out), shown);
  if (otherEncoding) {
    for (size_t i = 0; i < tsvLines.size(); ++i) {
      const QJsonObject full = QJsonDocument::fromJson(
          QByteArray(jsonLines[i].data(), static_cast<qsizetype>(jsonLines[i].size()))).object();
      const std::vector<std::string_view> cells = Split(tsvLines[i], '\t');
      FUZZ_REQUIRE(cells.size() == 4, shown);
      std::string cell;
      FUZZ_REQUIRE(Unescape(cells[2], &cell) && cell == full[QStringLiteral("district")].toString().toStdString(), shown);
    }
    return 0;
  }
  FUZZ_REQUIRE(tsvLines.size() == lines.size(), shown);

  std::string cell;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string_view> cells = Split(tsvLines[i], '\t');
    FUZZ_REQUIRE(cells.size() == 4, shown);
    FUZZ_REQUIRE(Unescape(cells[0], &cell) && cell == lines[i], shown);

    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(
        QByteArray(jsonLines[i].data(), static_cast<qsizetype>(jsonLines[i].size())), &error);
    FUZZ_REQUIRE(error.error == QJsonParseError::NoError && doc.isObject(), shown);
    const QJsonObject full = doc.object();
    // The line as UTF-8 text (a bad sequence becomes U+FFFD, a leading
    // byte-order mark is dropped), read back by a JSON reader, which drops
    // a byte-order mark at the start of a string as well.
    const QString input = QString::fromUtf8(lines[i].data(), static_cast<qsizetype>(lines[i].size()));
    const bool roundTrips = input.toUtf8() == QByteArray(lines[i].data(), static_cast<qsizetype>(lines[i].size()));
    if (roundTrips) FUZZ_REQUIRE(full[QStringLiteral("input")].toString() == QString::fromUtf8(input.toUtf8()), shown);
    FUZZ_REQUIRE(Unescape(cells[1], &cell) && cell == full[QStringLiteral("heading")].toString().toStdString(), shown);
    FUZZ_REQUIRE(Unescape(cells[2], &cell) && cell == full[QStringLiteral("district")].toString().toStdString(), shown);
    FUZZ_REQUIRE(Unescape(cells[3], &cell) && cell == full[QStringLiteral("province")].toString().toStdString(), shown);

    // Only a line that is not UTF-8 is invalid text, and it never gets a district.
    const QString status = full[QStringLiteral("status")].toString();
    if (status == QLatin1String("invalid-text"))
      FUZZ_REQUIRE(!roundTrips && full[QStringLiteral("district")].toString().isEmpty(), shown);
    if (roundTrips) FUZZ_REQUIRE(status != QLatin1String("invalid-text"), shown);

    const std::string_view answer = humanLines[i];
    const size_t arrow = answer.rfind(" → ");
    FUZZ_REQUIRE(arrow != std::string_view::npos, shown);
    FUZZ_REQUIRE(answer.substr(arrow + std::string_view(" → ").size()) == HumanAnswer(full), shown);
    FUZZ_REQUIRE(Unescape(answer.substr(0, arrow), &cell, false) && cell == lines[i], shown);
  }
  return 0;
}

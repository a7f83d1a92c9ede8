#include "cli/Sorgu.h"

#include "cli/AnswerCache.h"
#include "cli/OutputBuffer.h"
#include "data/AllocationTable.h"
#include "lookup/LookupPlate.h"
#include "lookup/UpperCase.h"
#include "version/Version.h"

#include <istream>
#include <ostream>
#include <vector>

namespace korvalin {

namespace {

enum class Format { Human, Tsv, Json };

constexpr char kUsage[] =
    "Kullanım: korvalin-sorgu [--tsv|--json] [PLAKA...]\n"
    "İstanbul (34) plakasını hangi ilçe tescil bürosunun verdiğini yazar.\n"
    "Plaka verilmezse standart girdiden her satırda bir plaka okur.\n"
    "\n"
    "  --tsv       her plaka için bir satır: girdi<TAB>başlık<TAB>ilçe\n"
    "  --json      her plaka için bir satırlık JSON nesnesi\n"
    "  --help      bu yardımı gösterir\n"
    "  --version   sürümü gösterir\n"
    "  --          ardından gelenlerin hepsi plakadır\n"
    "\n"
    "Örnekler:\n"
    "  korvalin-sorgu '34 ABC 12'\n"
    "  korvalin-sorgu --tsv < plakalar.txt\n";

constexpr char kHex[] = "0123456789abcdef";

// TSV cells are written as given, except that a backslash, tab, carriage
// return or other control character is escaped, so every output line keeps
// exactly three cells.
bool NeedsEscape(unsigned char c) {
  return c < 0x20 || c == '\\' || c == 0x7F;
}

void AppendTsvCell(std::string& out, std::string_view text) {
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!NeedsEscape(c)) continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '\\': out.append("\\\\"); break;
      case '\t': out.append("\\t"); break;
      case '\r': out.append("\\r"); break;
      default: out.append({'\\', 'x', kHex[c >> 4], kHex[c & 15]});
    }
  }
  out.append(text.substr(plain));
}

void AppendTsvCell(std::string& out, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  AppendTsvCell(out, std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

// Escapes at the byte level: every byte of a multi-byte UTF-8 sequence is
// 0x80 or above and passes through unchanged.
void AppendJsonString(std::string& out, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  out.push_back('"');
  for (const char ch : utf8) {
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

void AppendJsonString(std::string& out, const std::optional<QString>& text) {
  if (text)
    AppendJsonString(out, *text);
  else
    out.append("null");
}

const char* StatusName(LookupStatus status) {
  switch (status) {
    case LookupStatus::Empty: return "empty";
    case LookupStatus::Found: return "found";
    case LookupStatus::Unallocated: return "unallocated";
    case LookupStatus::NotASeries: return "not-istanbul-series";
    case LookupStatus::TableUnavailable: return "error";
  }
  return "error";
}

void AppendJson(std::string& out, const QString& input, const PlateDisplay& display, const LookupOutcome& outcome) {
  out.append("{\"input\":");
  AppendJsonString(out, input);
  out.append(",\"compact\":");
  AppendJsonString(out, outcome.query.compact);
  out.append(",\"keys\":[");
  for (qsizetype i = 0; i < outcome.keysTried.size(); ++i) {
    if (i) out.push_back(',');
    AppendJsonString(out, outcome.keysTried[i]);
  }
  out.append("],\"matched\":");
  AppendJsonString(out, outcome.matchedKey.isEmpty() ? std::nullopt : std::optional<QString>(outcome.matchedKey));
  out.append(",\"digits\":").append(std::to_string(outcome.query.digitCount));
  out.append(",\"office\":");
  AppendJsonString(out, outcome.office);
  out.append(",\"heading\":");
  AppendJsonString(out, display.heading);
  out.append(",\"district\":");
  AppendJsonString(out, display.district);
  out.append(",\"status\":\"").append(StatusName(outcome.status)).append("\"}\n");
}

std::string HumanAnswer(LookupStatus status, const PlateDisplay& display) {
  switch (status) {
    case LookupStatus::Found: return (display.heading + QStringLiteral(" / ") + display.district).toStdString();
    case LookupStatus::Unallocated: return display.district.toStdString();
    case LookupStatus::Empty: return "boş satır";
    case LookupStatus::NotASeries: return "geçerli bir İstanbul plakası değil";
    case LookupStatus::TableUnavailable: return "veri okunamadı";
  }
  return {};
}

// Answers plates one by one.
class Query {
public:
  Query(Format format, SorguStreams streams, AllocationTable& table, const QLocale& locale)
      : format_(format), streams_(streams), table_(table), locale_(locale), cache_(UpperCasesToDottedI(locale)) {}

  ~Query() { Flush(); }

  void Answer(std::string_view input) {
    if (format_ == Format::Json) {
      const QString text = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()));
      PlateDisplay display{.plateText = text};
      std::string json;
      AppendJson(json, text, display, LookupPlate(display, table_, locale_));
      output_.Append(json);
      return Written();
    }
    bool plain = false;
    if (cache_.Prepare(input, &plain)) {
      if (plain)
        output_.Append(input);
      else
        AppendEscaped(input);
      const std::string* answer = cache_.Find();
      output_.Append(answer ? *answer : cache_.Store(FullAnswer(input)));
    } else {
      AppendEscaped(input);
      output_.Append(FullAnswer(input));
    }
    Written();
  }

  void Written() {
    if (streams_.flushEachLine) output_.Flush();
  }

  bool Flush() { return output_.Flush(); }

private:
  // Each plate starts from a freshly opened window: empty box, empty labels.
  std::string FullAnswer(std::string_view input) {
    PlateDisplay display{.plateText = QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size()))};
    const LookupOutcome outcome = LookupPlate(display, table_, locale_);
    std::string text;
    if (format_ == Format::Tsv) {
      text.push_back('\t');
      AppendTsvCell(text, display.heading);
      text.push_back('\t');
      AppendTsvCell(text, display.district);
    } else {
      text = " → " + HumanAnswer(outcome.status, display);
    }
    text.push_back('\n');
    return text;
  }

  Format format_;
  SorguStreams streams_;
  AllocationTable& table_;
  const QLocale& locale_;
  void AppendEscaped(std::string_view input) {
    std::string escaped;
    AppendTsvCell(escaped, input);
    output_.Append(escaped);
  }

  AnswerCache cache_;
  OutputBuffer output_{streams_.out};
};

// Calls `answer` for every line of `in`; a line may end in LF or CR LF, and
// the last one needs no end. Reads in large blocks.
template <typename Answer>
void ForEachLine(std::istream& in, Answer&& answer) {
  std::streambuf* source = in.rdbuf();
  std::string pending;
  std::vector<char> block(1 << 16);
  for (;;) {
    const std::streamsize got = source->sgetn(block.data(), static_cast<std::streamsize>(block.size()));
    if (got <= 0) break;
    std::string_view data(block.data(), static_cast<size_t>(got));
    for (size_t end; (end = data.find('\n')) != std::string_view::npos; data.remove_prefix(end + 1)) {
      std::string_view line = data.substr(0, end);
      if (!pending.empty()) {
        pending.append(line);
        line = pending;
      }
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      answer(line);
      pending.clear();
    }
    pending.append(data);
  }
  if (!pending.empty()) {
    std::string_view line = pending;
    if (line.back() == '\r') line.remove_suffix(1);
    answer(line);
  }
}

int UsageError(std::ostream& err, const std::string& what) {
  err << "korvalin-sorgu: " << what << "\nYardım için: korvalin-sorgu --help\n";
  return 2;
}

}  // namespace

int RunSorgu(const std::vector<std::string>& args, SorguStreams streams, AllocationTable& table,
             const QLocale& locale) {
  Format format = Format::Human;
  bool formatGiven = false;
  std::vector<std::string_view> plates;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      plates.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      streams.out << kUsage;
      return streams.out.flush() ? 0 : 1;
    } else if (arg == "--version") {
      streams.out << "korvalin-sorgu " << VersionText().toStdString() << '\n';
      return streams.out.flush() ? 0 : 1;
    } else if (arg == "--tsv" || arg == "--json") {
      const Format wanted = arg == "--tsv" ? Format::Tsv : Format::Json;
      if (formatGiven && wanted != format) return UsageError(streams.err, "--tsv ve --json birlikte kullanılamaz");
      format = wanted;
      formatGiven = true;
    } else {
      return UsageError(streams.err, "bilinmeyen seçenek: " + arg);
    }
  }

  QString error;
  if (!table.EnsureOpen(&error)) {
    streams.err << "korvalin-sorgu: plaka verisi okunamadı: " << error.toStdString() << '\n';
    return 1;
  }

  Query query(format, streams, table, locale);
  if (!plates.empty()) {
    for (std::string_view plate : plates) query.Answer(plate);
  } else {
    ForEachLine(streams.in, [&query](std::string_view line) { query.Answer(line); });
  }
  if (!query.Flush()) {
    streams.err << "korvalin-sorgu: çıktı yazılamadı\n";
    return 1;
  }
  return 0;
}

}  // namespace korvalin

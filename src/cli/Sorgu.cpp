#include "cli/Sorgu.h"

#include "cli/AnswerCache.h"
#include "cli/AnswerFormat.h"
#include "cli/LineReader.h"
#include "cli/OutputBuffer.h"
#include "platform/SystemErrorText.h"
#include "data/AllocationTable.h"
#include "data/TableProvider.h"
#include "lookup/AnswerJson.h"
#include "lookup/AsciiPlateKey.h"
#include "lookup/LookupPlate.h"
#include "lookup/OfficeDirectory.h"
#include "lookup/PlateGrammar.h"
#include "lookup/Province.h"
#include "lookup/TableDate.h"
#include "lookup/UpperCase.h"
#include "lookup/Utf8Sequence.h"
#include "version/Version.h"

#include <QCommandLineParser>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace korvalin {

namespace {

enum class Format { Human, Tsv, Json };
enum class Mode { Plates, Office, Offices, Table };

constexpr char kUsage[] =
    "Kullanım: korvalin-sorgu [--tsv|--json] [PLAKA...]\n"
    "          korvalin-sorgu [--tsv|--json] --buro AD | --burolar | --liste\n"
    "Plakayı hangi İstanbul ilçe tescil bürosunun verdiğini yazar; başka\n"
    "illerin plakaları için ilin adını. Plaka verilmezse standart girdiden her\n"
    "satırda bir plaka okur. Plakayı ayıran yalnız boşluktur (34 ABC 12).\n"
    "Yanıtlar 04.04.2012 tarihli tabloya göredir; o günden sonra verilen\n"
    "seriler tabloda yoktur.\n"
    "\n"
    "  --tsv         her satır sekmeyle ayrılmış: girdi, başlık, ilçe, il\n"
    "  --json        her satır bir JSON nesnesi\n"
    "  --buro AD     bir tescil bürosunun serileri ve rakam sayıları\n"
    "                (büyük/küçük harf, Türkçe imler ve \"İSTANBUL - \" önemsiz)\n"
    "  --burolar     tescil bürolarının listesi\n"
    "  --liste       bütün tablo: her seri ve rakam sayısına göre bürosu\n"
    "  -h, --help    bu yardımı gösterir (Windows'ta /? de)\n"
    "  --version     sürümü ve tablonun tarihini gösterir\n"
    "  --            ardından gelenlerin hepsi plakadır\n"
    "\n"
    "Örnekler:\n"
    "  korvalin-sorgu \"34 ABC 12\"\n"
    "  korvalin-sorgu --json \"06 ABC 123\"\n"
    "  korvalin-sorgu --buro kadıköy\n"
    "  korvalin-sorgu --tsv < plakalar.txt\n";

constexpr char kProgram[] = "korvalin-sorgu: ";

std::string Utf8(const QString& text) {
  return text.toStdString();
}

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

// Answers plates one by one into a buffer. Plain ASCII plates that share an
// answer key share the answer, worked out once: the lookup and the forming
// of its text cost far more than reading the key (for JSON, 5.5 s a million
// plates without, against the time of TSV with).
class Query {
public:
  Query(Format format, ByteSink& out, const AllocationTable& table, const QLocale& locale)
      : format_(format), table_(table), locale_(locale), key_(UpperCasesToDottedI(locale)), output_(out) {}

  void Answer(const InputLine& line) {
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

  OutputBuffer& Output() { return output_; }

private:
  // A line with an answer key, in JSON. Its search (the keys tried, from
  // its letters) is written anew; what was found (the tail, shared by many
  // keys) is remembered, with how many keys were tried and which matched.
  // Remembering each key's whole object instead made JSON four times as slow
  // as TSV: every line then read some hundred bytes of its own from memory.
  void AnswerJson(std::string_view input) {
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
  void AnswerPlainJson(std::string_view input, int tried, int matched, std::string_view found) {
    const std::string_view compact = key_.Compact();
    size_t runStart = compact.size();
    while (runStart > plate::kProvinceLength && plate::IsDigit(compact[runStart - 1])) --runStart;
    const size_t digits = compact.size() - runStart;
    // Keys are tried only for a plate of 34 with one to three letters.
    const std::string_view letters =
        runStart >= plate::kProvinceLength ? compact.substr(plate::kProvinceLength, runStart - plate::kProvinceLength)
                                           : std::string_view();
    // A club number's block follows the letters in the first key.
    char block = 0;
    if (tried > 0 && plate::IsClubSeries(letters, static_cast<qsizetype>(digits))) {
      int number = 0;
      for (const char c : compact.substr(runStart)) number = number * 10 + (c - '0');
      block = static_cast<char>(plate::BlockDigit(number));
    }

    // The fixed text of an object is under 200 bytes; a keyed line is short.
    const size_t room = input.size() + compact.size() + found.size() + 200;
    char* const line = output_.Room(room);
    if (!line) return;
    char* at = line;
    const auto put = [&at](std::string_view text) {
      std::memcpy(at, text.data(), text.size());
      at += text.size();
    };
    // Key i: the letters without their last i, then i question marks.
    const auto putKey = [&](int i) {
      put("\"34");
      put(letters.substr(0, letters.size() - static_cast<size_t>(i)));
      put(std::string_view("??", static_cast<size_t>(i)));
      if (i == 0 && block) *at++ = block;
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
    if (digits >= 10) *at++ = static_cast<char>('0' + digits / 10);
    *at++ = static_cast<char>('0' + digits % 10);
    put(found);
    output_.Commit(static_cast<size_t>(at - line));
  }

  // The same for a line with characters that JSON escapes.
  void AnswerEscapedJson(std::string_view input, int tried, int matched, std::string_view found) {
    scratch_.clear();
    const std::string_view compact = key_.Compact();
    AppendJsonAnswerHead(scratch_, input, compact, false);
    const SearchKeys keys(compact);
    AppendJsonAnswerSearch(scratch_, std::span(keys.keys.data(), static_cast<size_t>(tried)),
                           matched ? std::optional(keys.keys[static_cast<size_t>(matched - 1)]) : std::nullopt,
                           keys.digits);
    scratch_.append(found);
    output_.Append(scratch_);
  }

  // The search keys of a compact plate that has an answer key: plain ASCII,
  // no digit among its letters (ParsePlate's keys, built from bytes).
  struct SearchKeys {
    explicit SearchKeys(std::string_view compact) {
      size_t runStart = compact.size();
      while (runStart > plate::kProvinceLength && plate::IsDigit(compact[runStart - 1])) --runStart;
      digits = static_cast<int>(compact.size() - runStart);
      if (compact.size() < plate::kProvinceLength || compact[0] != plate::kProvince[0] ||
          compact[1] != plate::kProvince[1])
        return;
      const std::string_view letters = compact.substr(plate::kProvinceLength, runStart - plate::kProvinceLength);
      if (letters.empty() || letters.size() > plate::kMaxLetters) return;
      std::string first = "34" + std::string(letters);
      if (plate::IsClubSeries(letters, digits)) {
        if (const char16_t block = plate::BlockDigit(std::stoi(std::string(compact.substr(runStart)))))
          first.push_back(static_cast<char>(block));
      }
      text[0] = first;
      if (letters.size() == static_cast<size_t>(plate::kMaxLetters)) {
        text[1] = "34" + std::string(letters.substr(0, 2)) + "?";
        text[2] = "34" + std::string(letters.substr(0, 1)) + "??";
      }
      for (size_t i = 0; i < text.size(); ++i) keys[i] = text[i];
    }
    std::array<std::string, 3> text;
    std::array<std::string_view, 3> keys;
    int digits = 0;
  };

  // A line longer than any plate was held in part: its text without blanks
  // answers for it when that fits, and otherwise it is no plate.
  void AnswerCut(const InputLine& line) {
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

  void Write(std::string_view input, bool cut, const PlateAnswer& answer) {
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
  std::string Form(const PlateAnswer& answer) const {
    if (format_ == Format::Tsv) return TsvAnswer(answer);
    return " → " + HumanAnswer(answer) + "\n";
  }

  void AppendEscaped(std::string_view input) {
    scratch_.clear();
    AppendTsvCell(scratch_, input);
    output_.Append(scratch_);
  }

  Format format_;
  const AllocationTable& table_;
  const QLocale& locale_;
  AsciiPlateKey key_;
  AnswerCache cache_;
  OutputBuffer output_;
  std::string scratch_;
};

int ReportFailure(ByteSink& err, const char* what, const QString& why) {
  err.Write(kProgram + std::string(what) + ": " + why.toStdString() + '\n');
  return 1;
}

int OutputFailure(ByteSink& err, const OutputBuffer& output) {
  const int number = output.ErrorNumber();
  return ReportFailure(err, "çıktı yazılamadı", number ? SystemErrorText(number) : QStringLiteral(u"akış hatası"));
}

// Writes a whole text (the help, the version, a listing) and reports a failed write.
int WriteText(SorguStreams streams, std::string_view text) {
  OutputBuffer output(streams.out);
  output.Append(text);
  return output.Flush() ? 0 : OutputFailure(streams.err, output);
}

int UsageError(ByteSink& err, const std::string& what) {
  err.Write(kProgram + what + "\nYardım için: korvalin-sorgu --help\n");
  return 2;
}

struct Options {
  Format format = Format::Human;
  Mode mode = Mode::Plates;
  QString office;
  std::vector<std::string_view> plates;
};

// The arguments that the parser took for plates, as the bytes they were
// given in (a plate that is not UTF-8 is answered as such): the parser's
// plates are the arguments, in order, whose text they are.
std::vector<std::string_view> PlateArguments(const std::vector<std::string>& args, const QStringList& positional) {
  std::vector<std::string_view> plates;
  size_t next = 0;
  for (const QString& plate : positional) {
    while (next < args.size() && QString::fromStdString(args[next]) != plate) ++next;
    if (next == args.size()) break;
    plates.emplace_back(args[next++]);
  }
  return plates;
}

// The options, or the exit status when the arguments answer by themselves
// (help, version, a usage error).
std::variant<Options, int> ParseOptions(const std::vector<std::string>& args, SorguStreams streams) {
  QStringList arguments{QStringLiteral("korvalin-sorgu")};
  for (const std::string& arg : args) {
    if (arg == "--") break;
    // The help as Windows programs give it.
    if (arg == "/?") return WriteText(streams, kUsage);
  }
  for (const std::string& arg : args) arguments.append(QString::fromStdString(arg));

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption tsv(QStringLiteral("tsv"));
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption office(QStringLiteral("buro"), QString(), QStringLiteral("AD"));
  const QCommandLineOption offices(QStringLiteral("burolar"));
  const QCommandLineOption table(QStringLiteral("liste"));
  parser.addOptions({help, version, tsv, json, office, offices, table});
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty())
      return UsageError(streams.err, std::string(unknown[0].size() == 1 ? "bilinmeyen seçenek: -" : "bilinmeyen seçenek: --") +
                                         Utf8(unknown[0]));
    if (parser.errorText().startsWith(QStringLiteral("Missing value")))
      return UsageError(streams.err, "--buro bir tescil bürosunun adını ister");
    return UsageError(streams.err, "bu seçenek değer almaz: " + Utf8(parser.errorText().section(u'\'', 1, 1)));
  }
  if (parser.isSet(help)) return WriteText(streams, kUsage);
  if (parser.isSet(version))
    return WriteText(streams, "korvalin-sorgu " + Utf8(VersionNumber()) + " (" + Utf8(VersionText()) +
                                  "), tablo tarihi " + Utf8(QString::fromUtf16(kTableDateShown)) + "\n");
  if (parser.isSet(tsv) && parser.isSet(json)) return UsageError(streams.err, "--tsv ve --json birlikte kullanılamaz");

  Options options;
  options.format = parser.isSet(tsv) ? Format::Tsv : parser.isSet(json) ? Format::Json : Format::Human;
  const int modes = parser.isSet(office) + parser.isSet(offices) + parser.isSet(table);
  if (modes > 1) return UsageError(streams.err, "--buro, --burolar ve --liste birlikte kullanılamaz");
  if (modes == 1 && !parser.positionalArguments().isEmpty())
    return UsageError(streams.err, "--buro, --burolar ve --liste plakayla birlikte kullanılamaz");
  if (parser.values(office).size() > 1) return UsageError(streams.err, "--buro bir kez verilir");
  options.mode = parser.isSet(office) ? Mode::Office : parser.isSet(offices) ? Mode::Offices
               : parser.isSet(table)  ? Mode::Table  : Mode::Plates;
  options.office = parser.value(office);
  options.plates = PlateArguments(args, parser.positionalArguments());
  return options;
}

int AnswerPlates(const Options& options, SorguStreams streams, const AllocationTable& table, const QLocale& locale) {
  Query query(options.format, streams.out, table, locale);
  Result<void, InputError> read;
  int stopped = 0;
  const auto stop = [&] { return (stopped = streams.stopRequested()) != 0; };
  if (!options.plates.empty()) {
    for (std::string_view plate : options.plates) {
      if (stop()) break;
      query.Answer(InputLine{plate});
    }
  } else {
    read = ReadLines(
        streams.in, [&query](const InputLine& line) { query.Answer(line); },
        [&query] { query.Output().Flush(); }, stop);
  }
  // What was answered is written before any failure is reported.
  if (!query.Output().Flush()) return OutputFailure(streams.err, query.Output());
  if (!read) return ReportFailure(streams.err, "standart girdi okunamadı", read.error().message);
  return stopped;
}

// "34 C??", and for the club series the numbers of its block: "34 FB 1001-2000".
std::string SeriesShown(const OfficeSeries& series) {
  const QString letters = series.series.sliced(2);
  if (series.digitCount == 4 && letters.size() == 3 && (letters.startsWith(u"FB") || letters.startsWith(u"GS")) &&
      letters[2].isDigit()) {
    const int block = letters[2].digitValue();
    const int first = block * 1000 + 1, last = block == 9 ? 9999 : first + 999;
    return Utf8(QStringLiteral("34 %1 %2-%3").arg(letters.first(2)).arg(first, 4, 10, QChar(u'0')).arg(last));
  }
  return Utf8(QStringLiteral("34 ") + letters);
}

int ListOffice(const Options& options, SorguStreams streams, const AllocationTable& table) {
  const OfficeDirectory directory(table);
  const Office* office = directory.Find(options.office);
  if (!office)
    return ReportFailure(streams.err, "bilinmeyen tescil bürosu",
                   QStringLiteral(u"%1 (en yakınları: %2)").arg(options.office, directory.Closest(options.office).join(u", ")));
  std::string text;
  for (const OfficeSeries& series : office->series) {
    switch (options.format) {
      case Format::Human:
        text += SeriesShown(series) + " (" + std::to_string(series.digitCount) + " rakam)\n";
        break;
      case Format::Tsv:
        AppendTsvCell(text, Utf8(series.series));
        text += "\t" + std::to_string(series.digitCount) + "\t";
        AppendTsvCell(text, Utf8(office->district));
        text += "\n";
        break;
      case Format::Json: text += JsonOfficeSeries(*office, series) + "\n"; break;
    }
  }
  return WriteText(streams, text);
}

int ListOffices(const Options& options, SorguStreams streams, const AllocationTable& table) {
  const OfficeDirectory directory(table);
  std::string text;
  for (const Office& office : directory.Offices()) {
    switch (options.format) {
      case Format::Human: text += Utf8(office.district) + "\n"; break;
      case Format::Tsv: text += Utf8(office.district) + "\t" + Utf8(office.name) + "\n"; break;
      case Format::Json: text += JsonOffice(office) + "\n"; break;
    }
  }
  return WriteText(streams, text);
}

int ListTable(const Options& options, SorguStreams streams, const AllocationTable& table) {
  const OfficeDirectory directory(table);
  std::string text;
  for (const AllocationRow* row : directory.Rows()) {
    switch (options.format) {
      case Format::Human: {
        text += Utf8(QStringLiteral("34 ") + row->seriesKey.sliced(2)) + ":";
        bool any = false;
        for (size_t i = 0; i < row->offices.size(); ++i) {
          if (!row->offices[i]) continue;
          text += std::string(any ? "," : "") + " " + std::to_string(i + 2) + " rakam " + Utf8(DistrictOfOffice(*row->offices[i]));
          any = true;
        }
        text += any ? "\n" : " " + Utf8(QString::fromUtf16(kUnallocated)) + "\n";
        break;
      }
      case Format::Tsv:
        AppendTsvCell(text, Utf8(row->seriesKey));
        for (const std::optional<QString>& office : row->offices) {
          text.push_back('\t');
          if (office) AppendTsvCell(text, Utf8(DistrictOfOffice(*office)));
        }
        text.push_back('\n');
        break;
      case Format::Json: text += JsonTableRow(*row) + "\n"; break;
    }
  }
  return WriteText(streams, text);
}

}  // namespace

int RunSorgu(const std::vector<std::string>& args, SorguStreams streams, TableProvider& tables,
             const QLocale& locale) {
  const std::variant<Options, int> parsed = ParseOptions(args, streams);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const Options& options = std::get<Options>(parsed);

  const auto table = tables.Table();
  if (!table) return ReportFailure(streams.err, "plaka verisi okunamadı", table.error().message);
  switch (options.mode) {
    case Mode::Plates: break;
    case Mode::Office: return ListOffice(options, streams, *table.value());
    case Mode::Offices: return ListOffices(options, streams, *table.value());
    case Mode::Table: return ListTable(options, streams, *table.value());
  }
  return AnswerPlates(options, streams, *table.value(), locale);
}

}  // namespace korvalin

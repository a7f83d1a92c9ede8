/*
 * Runs the command line: parses the arguments, gets the allocation table, answers each plate in
 * the chosen format and returns the exit code. Plates come from the arguments or, when there are
 * none, line by line from the input stream. Each passes through Query, which writes the input and
 * its answer to a shared OutputBuffer and reuses answers by key where it can. Output is flushed
 * before the reader may wait and again at the end, where a write failure takes precedence over a
 * read failure.
 */
#include "cli/Sorgu.h"

#include "cli/AnswerCache.h"
#include "cli/AnswerFormat.h"
#include "cli/LineReader.h"
#include "cli/OutputBuffer.h"
#include "cli/SystemErrorText.h"
#include "data/TableProvider.h"
#include "lookup/AnswerJson.h"
#include "lookup/AsciiPlateKey.h"
#include "lookup/LookupPlate.h"
#include "lookup/Province.h"
#include "lookup/UpperCase.h"
#include "version/Version.h"

#include <QStringDecoder>

#include <ostream>

namespace korvalin {

namespace {

// Any key that AsciiPlateKey can produce must fit the cache, since Answer stores it with no length
// check of its own.
static_assert(AsciiPlateKey::kMaxKey <= AnswerCache::kMaxKey);

enum class Format { Human, Tsv, Json };

constexpr char kUsage[] =
    "Kullanım: korvalin-sorgu [--tsv|--json] [PLAKA...]\n"
    "İstanbul (34) plakasını hangi ilçe tescil bürosunun verdiğini yazar.\n"
    "Plaka verilmezse standart girdiden her satırda bir plaka okur.\n"
    "\n"
    "  --tsv       her plaka için bir satır: girdi<TAB>başlık<TAB>ilçe\n"
    "  --json      her plaka için bir satırlık JSON nesnesi\n"
    "  -h, --help  bu yardımı gösterir\n"
    "  --version   sürümü gösterir\n"
    "  --          ardından gelenlerin hepsi plakadır\n"
    "\n"
    "Örnekler:\n"
    "  korvalin-sorgu '34 ABC 12'\n"
    "  korvalin-sorgu --tsv < plakalar.txt\n";

constexpr char kProgram[] = "korvalin-sorgu: ";

// The line as text; a line that is not UTF-8 is answered as such, never looked up.
PlateAnswer Lookup(std::string_view input, const AllocationTable& table, const QLocale& locale) {
  // Stateless makes a sequence cut off at the end of the line an error instead of keeping it for a
  // next call. ConvertInitialBom keeps a leading U+FEFF as a character of the line.
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                     QStringConverter::Flag::ConvertInitialBom);
  // The conversion runs when the result becomes a QString, so hasError() is meaningful only after
  // this statement.
  const QString text = decoder(QByteArrayView(input.data(), static_cast<qsizetype>(input.size())));
  if (!decoder.hasError()) return LookupPlate(text, table, locale);
  PlateAnswer answer{.outcome = PlateOutcome::InvalidText};
  // Even with bad bytes replaced, the readable start can still name a province, so the code is
  // taken from the text without its spaces.
  answer.provinceCode = ProvinceCode(QString(text).remove(u' '));
  answer.province = ProvinceName(answer.provinceCode);
  return answer;
}

// Answers plates one by one into a buffer. Plain ASCII plates that share an
// answer key share the answer, worked out once.
class Query {
public:
  // Table and locale are kept as references and must outlive the Query.
  Query(Format format, std::ostream& out, const AllocationTable& table, const QLocale& locale)
      : format_(format), table_(table), locale_(locale), key_(UpperCasesToDottedI(locale)), output_(out) {}

  void Answer(std::string_view input) {
    // After a failed write, further plates cost no lookup; the caller's last Flush reports the
    // failure.
    if (output_.Failed()) return;
    // JSON bypasses the cache because the object contains the input itself, which may differ
    // between plates with the same key.
    if (format_ == Format::Json) {
      std::string json = JsonAnswer(input, Lookup(input, table_, locale_));
      json.push_back('\n');
      return output_.Append(json);
    }
    // Read has to come first: it sets up what HasControl and Key report for this input.
    const bool known = key_.Read(input);
    if (known && !key_.HasControl())
      output_.Append(input);
    else
      AppendEscaped(input);
    if (!known) return output_.Append(Form(Lookup(input, table_, locale_)));
    // The cached text begins after the input, so plates that share a key still show their own
    // spelling. The lookup runs only on a miss.
    const std::string* answer = cache_.Find(key_.Key());
    output_.Append(answer ? *answer : cache_.Store(key_.Key(), Form(Lookup(input, table_, locale_))));
  }

  OutputBuffer& Output() { return output_; }

private:
  // Gives everything after the input, including the newline. TsvAnswer brings its own separator
  // and newline; the human form gets them here.
  std::string Form(const PlateAnswer& answer) const {
    if (format_ == Format::Tsv) return TsvAnswer(answer);
    return " → " + HumanAnswer(answer) + "\n";
  }

  void AppendEscaped(std::string_view input) {
    std::string escaped;
    AppendTsvCell(escaped, input);
    output_.Append(escaped);
  }

  Format format_;
  const AllocationTable& table_;
  const QLocale& locale_;
  AsciiPlateKey key_;
  AnswerCache cache_;
  OutputBuffer output_;
};

int Failure(std::ostream& err, const char* what, const QString& why) {
  err << kProgram << what << ": " << why.toStdString() << '\n';
  return 1;
}

int OutputFailure(std::ostream& err, const OutputBuffer& output) {
  // A number of 0 means the system gave no reason, so a general stream error is named instead.
  const int number = output.ErrorNumber();
  return Failure(err, "çıktı yazılamadı", number ? SystemErrorText(number) : QStringLiteral(u"akış hatası"));
}

// Writes a whole text (the help, the version) and reports a failed write.
int WriteText(SorguStreams streams, std::string_view text) {
  OutputBuffer output(streams.out);
  output.Append(text);
  return output.Flush() ? 0 : OutputFailure(streams.err, output);
}

// Exit code 2 marks a wrong command line, as against 1 for a failure while working.
int UsageError(std::ostream& err, const std::string& what) {
  err << kProgram << what << "\nYardım için: korvalin-sorgu --help\n";
  return 2;
}

// The plates are views into the argument strings, which must stay alive and unchanged until Answer
// is done.
struct Options {
  Format format = Format::Human;
  std::vector<std::string_view> plates;
};

int Answer(const Options& options, SorguStreams streams, TableProvider& tables, const QLocale& locale) {
  // The table is fetched before any input is read, so a broken table ends the run without
  // consuming input.
  const Result<const AllocationTable*> table = tables.Table();
  if (!table) return Failure(streams.err, "plaka verisi okunamadı", table.error().message);

  Query query(options.format, streams.out, *table.value(), locale);
  Result<void> read;
  // Plates on the command line exclude standard input: it is then not read at all.
  if (!options.plates.empty()) {
    for (std::string_view plate : options.plates) query.Answer(plate);
  } else {
    read = ReadLines(
        streams.in, [&query](std::string_view line) { query.Answer(line); },
        [&query] { query.Output().Flush(); });
  }
  // What was answered is written before any failure is reported.
  if (!query.Output().Flush()) return OutputFailure(streams.err, query.Output());
  if (!read) return Failure(streams.err, "standart girdi okunamadı", read.error().message);
  return 0;
}

}  // namespace

// Arguments are taken from left to right and the first decisive one wins: --help before an unknown
// option prints the help, after it the error is returned. `args` must not include the program
// name, which would count as a plate.
int RunSorgu(const std::vector<std::string>& args, SorguStreams streams, TableProvider& tables,
             const QLocale& locale) {
  Options options;
  bool formatGiven = false;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    // An empty argument and a single "-" are plates, so either one also keeps standard input from
    // being read. After "--" even "--tsv" is a plate.
    if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
      options.plates.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg == "--help" || arg == "-h") {
      return WriteText(streams, kUsage);
    } else if (arg == "--version") {
      return WriteText(streams, "korvalin-sorgu " + VersionNumber().toStdString() + " (" +
                                    VersionText().toStdString() + ")\n");
    } else if (arg == "--tsv" || arg == "--json") {
      const Format wanted = arg == "--tsv" ? Format::Tsv : Format::Json;
      // formatGiven tells a chosen format from the Human default. Repeating --tsv is accepted;
      // --tsv followed by --json is refused.
      if (formatGiven && wanted != options.format)
        return UsageError(streams.err, "--tsv ve --json birlikte kullanılamaz");
      options.format = wanted;
      formatGiven = true;
    } else {
      return UsageError(streams.err, "bilinmeyen seçenek: " + arg);
    }
  }
  return Answer(options, streams, tables, locale);
}

}  // namespace korvalin

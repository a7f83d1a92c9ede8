/*
 * Turns the arguments into Options, or answers them at once and returns an exit status.
 * ParseOptions looks for "/?" itself, lets QCommandLineParser do the rest, and then goes through
 * parse errors, help, version and forbidden combinations in that order, so the first that applies
 * decides. The plates are finally traced back from the parser's decoded text to the original
 * argument bytes. Those views point into `args`, which must outlive the Options returned.
 */
#include "cli/SorguOptions.h"

#include "cli/SorguOutput.h"
#include "lookup/TableDate.h"
#include "version/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace korvalin::sorgu {

namespace {

// The help text; %1 stands for the table's date.
constexpr char kUsage[] = QT_TRANSLATE_NOOP(
    "korvalin::sorgu",
    "Kullanım: korvalin-sorgu [--tsv|--json] [PLAKA...]\n"
    "          korvalin-sorgu [--tsv|--json] --buro AD | --burolar | --liste\n"
    "Plakayı hangi İstanbul ilçe tescil bürosunun verdiğini yazar; başka\n"
    "illerin plakaları için ilin adını. Plaka verilmezse standart girdiden her\n"
    "satırda bir plaka okur. Plakayı ayıran yalnız boşluktur (34 ABC 12).\n"
    "Yanıtlar %1 tarihli tabloya göredir; o günden sonra verilen\n"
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
    "  korvalin-sorgu --tsv < plakalar.txt\n");

std::string Utf8(const QString& text) {
  return text.toStdString();
}

std::string Usage() {
  return Utf8(QCoreApplication::translate("korvalin::sorgu", kUsage).arg(QStringView(kTableDateShown)));
}

// The arguments that the parser took for plates, as the bytes they were
// given in (a plate that is not UTF-8 is answered as such): the parser's
// plates are the arguments, in order, whose text they are.
std::vector<std::string_view> PlateArguments(const std::vector<std::string>& args, const QStringList& positional) {
  // Both lists are walked once, in step. An argument is decoded as it was for the parser, so even
  // one with invalid UTF-8 compares equal to its plate. With --tsv, "34 A 1", "06 B 2" the walk
  // skips index 0 and yields the views of 1 and 2.
  std::vector<std::string_view> plates;
  size_t next = 0;
  for (const QString& plate : positional) {
    while (next < args.size() && QString::fromStdString(args[next]) != plate) ++next;
    if (next == args.size()) break;
    // Moving past the match gives a plate that is named twice two views, one for each argument.
    plates.emplace_back(args[next++]);
  }
  return plates;
}

}  // namespace

std::variant<Options, int> ParseOptions(const std::vector<std::string>& args, SorguStreams streams) {
  // The parser takes the first entry for the program's name and skips it, so without this one the
  // first real argument would be lost.
  QStringList arguments{QStringLiteral("korvalin-sorgu")};
  for (const std::string& arg : args) {
    // After "--" everything is a plate, "/?" too.
    if (arg == "--") break;
    // The help as Windows programs give it.
    if (arg == "/?") return WriteText(streams, Usage());
  }
  // Decoding may replace bytes that are not UTF-8, which is why PlateArguments goes back to `args`
  // for the plates.
  for (const std::string& arg : args) arguments.append(QString::fromStdString(arg));

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption tsv(QStringLiteral("tsv"));
  const QCommandLineOption json(QStringLiteral("json"));
  const QCommandLineOption office(QStringLiteral("buro"), QString(), QStringLiteral("ad"));
  const QCommandLineOption offices(QStringLiteral("burolar"));
  const QCommandLineOption table(QStringLiteral("liste"));
  parser.addOptions({help, version, tsv, json, office, offices, table});
  // parse() only reports an error, where process() would print its own message and end the
  // program, past `streams` and the exit status.
  if (!parser.parse(arguments)) {
    const QStringList unknown = parser.unknownOptionNames();
    // Only the first unknown name is reported, with its dashes put back: "x" is shown as "-x",
    // "foo" as "--foo".
    if (!unknown.isEmpty())
      return UsageError(streams.err,
                      QCoreApplication::translate("korvalin::sorgu", "bilinmeyen seçenek: %1")
                          .arg((unknown[0].size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown[0]));
    // The parser gives this error only as text, so its English wording is what is tested; a
    // translated Qt text would not match. --buro is the one option declared with a value, so the
    // message can name it.
    if (parser.errorText().startsWith(QStringLiteral("Missing value")))
      return UsageError(streams.err,
                      QCoreApplication::translate("korvalin::sorgu", "--buro bir tescil bürosunun adını ister"));
    // What is left is a value given to a plain option, as in --tsv=1. The option's name is the
    // part of the parser's text between its first two apostrophes.
    return UsageError(streams.err,
                      QCoreApplication::translate("korvalin::sorgu", "bu seçenek değer almaz: %1")
                          .arg(parser.errorText().section(u'\'', 1, 1)));
  }
  // Help and version come before the checks on combinations, so --help together with --tsv and
  // --json still shows the help. An unknown option beside it has already ended in a usage error.
  if (parser.isSet(help)) return WriteText(streams, Usage());
  if (parser.isSet(version))
    return WriteText(streams, "korvalin-sorgu " + Utf8(VersionNumber()) + " (" +
                                  Utf8(QCoreApplication::translate("korvalin::sorgu", "Versiyon %1")
                                           .arg(ShownVersionNumber())) +
                                  "), " +
                                  Utf8(QCoreApplication::translate("korvalin::sorgu", "tablo tarihi %1")
                                           .arg(QStringView(kTableDateShown))) +
                                  "\n");
  if (parser.isSet(tsv) && parser.isSet(json)) return UsageError(streams.err,
                      QCoreApplication::translate("korvalin::sorgu", "--tsv ve --json birlikte kullanılamaz"));

  Options options;
  options.format = parser.isSet(tsv) ? Format::Tsv : parser.isSet(json) ? Format::Json : Format::Human;
  // Each isSet() adds 0 or 1: --buro X --liste makes 2 and is refused, while --buro given twice
  // still counts as 1 and needs the check of its values below.
  const int modes = parser.isSet(office) + parser.isSet(offices) + parser.isSet(table);
  if (modes > 1) return UsageError(streams.err,
                      QCoreApplication::translate("korvalin::sorgu", "--buro, --burolar ve --liste birlikte kullanılamaz"));
  if (modes == 1 && !parser.positionalArguments().isEmpty())
    return UsageError(streams.err,
                      QCoreApplication::translate("korvalin::sorgu", "--buro, --burolar ve --liste plakayla birlikte kullanılamaz"));
  if (parser.values(office).size() > 1) return UsageError(streams.err,
                      QCoreApplication::translate("korvalin::sorgu", "--buro bir kez verilir"));
  // At most one of the three is set by now, so the order of these tests does not matter.
  options.mode = parser.isSet(office) ? Mode::Office : parser.isSet(offices) ? Mode::Offices
               : parser.isSet(table)  ? Mode::Table  : Mode::Plates;
  // Empty unless --buro was given.
  options.office = parser.value(office);
  options.plates = PlateArguments(args, parser.positionalArguments());
  return options;
}

}  // namespace korvalin::sorgu

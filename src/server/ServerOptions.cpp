/*
 * Turns the program's argument list into a filled set of options or a single error message,
 * without printing, exiting or opening anything itself. The arguments go through Qt's command line
 * parser, which sorts them into options and values; the values are then checked one option at a
 * time by the small parsers for ports, counts and origins. The first failure ends the work and
 * returns with the error set, so the caller must look at the error before it uses the options.
 * Messages and the help text are written in Turkish and translated when they are asked for, so a
 * translator has to be installed beforehand.
 */
#include "server/ServerOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <charconv>

namespace korvalin {

namespace {

// The help text.
constexpr char kUsage[] = QT_TRANSLATE_NOOP(
    "korvalin::ServerOptions",
    "Kullanım: korvalin-sunucu [--adres ADRES] [--port N] [--izinli-koken KÖKEN]\n"
    "                         [--is-parcacigi N] [--adres-basina N]\n"
    "                         [--kapanis-bekleme MS]\n"
    "                         [--erisim-kaydi KAYIT] [--olcumler]\n"
    "          korvalin-sunucu --mcp\n"
    "          korvalin-sunucu --hizmet [seçenekler]   (Windows hizmeti)\n"
    "\n"
    "İstanbul plakalarının tescil bürosunu HTTP üzerinden söyler: /api/v1/...\n"
    "adreslerinde JSON, / adresinde bir web sayfası.\n"
    "\n"
    "  --adres ADRES         dinlenecek adres (varsayılan 127.0.0.1;\n"
    "                        ağa açmak için 0.0.0.0)\n"
    "  --port N              dinlenecek kapı (varsayılan 8034)\n"
    "  --izinli-koken KÖKEN  bu web kökeninden tarayıcı çağrılarına izin ver (CORS)\n"
    "  --is-parcacigi N      bağlantıları yürüten iş parçacığı sayısı (varsayılan:\n"
    "                        sürecin kullanabildiği işlemci sayısı)\n"
    "  --adres-basina N      bir istemci adresinden açık bağlantı sınırı\n"
    "                        (varsayılan 256; 0: sınırsız, bir vekil sunucunun\n"
    "                        arkasında, her istemci vekilin adresinden gelirken)\n"
    "  --kapanis-bekleme MS  SIGTERM'den sonra bu kadar milisaniye daha bağlantı\n"
    "                        al ve yanıtla, /saglik 503 desin: bir yük\n"
    "                        dengeleyici sunucunun gittiğini görsün (varsayılan 0)\n"
    "  --erisim-kaydi KAYIT  standart hataya her istek için bir JSON satırı:\n"
    "                        yol (varsayılan: adres, yöntem, yol, durum, bayt,\n"
    "                        süre; sorulan plaka yazılmaz), tam (istenen adresin\n"
    "                        tamamıyla, plaka dahil) ya da kapali\n"
    "  --olcumler            /metrics adresinde Prometheus ölçümleri (varsayılan\n"
    "                        kapalı: ağa açık bir sunucuda herkes görürdü)\n"
    "  --hizmet              Windows hizmeti olarak çalış (hizmet yöneticisi\n"
    "                        başlatır; yalnız Windows'ta): iletiler olay\n"
    "                        günlüğüne, erişim kaydı yalnız --erisim-kaydi ile,\n"
    "                        o da olay günlüğüne\n"
    "  --mcp                 HTTP yerine standart girdi/çıktıda MCP araç sunucusu\n"
    "  --help                bu yardım\n"
    "  --version             sürüm ve tablo tarihi\n"
    "\n"
    "SIGTERM ya da Ctrl+C (bir hizmette sc stop ya da net stop): /saglik hemen\n"
    "503 der; --kapanis-bekleme süresi geçince yeni bağlantı alınmaz, gelmiş\n"
    "isteklerin hepsi yanıtlanır, en geç 10 saniye sonra sunucu kapanır; ikinci\n"
    "bir SIGTERM ya da Ctrl+C hemen kapatır.\n"
    "SIGHUP yok sayılır.\n");

// A message in the language the program speaks; %1 is `value` when given.
std::string Text(const char* text) {
  // The source text doubles as the lookup key: with no translation installed for it, translate()
  // hands back the Turkish. The context must equal the one in QT_TRANSLATE_NOOP, which only marks
  // the text for extraction.
  return QCoreApplication::translate("korvalin::ServerOptions", text).toStdString();
}

// The value is put in after the translation, so the key keeps its bare %1 and one entry serves
// every value.
std::string Text(const char* text, const QString& value) {
  return QCoreApplication::translate("korvalin::ServerOptions", text).arg(value).toStdString();
}

// Takes decimal digits only, up to the very end: "80a" stops before the "a" and "" reads no digit,
// so both fail. "-1" and "70000" are read as numbers and then fall to the range test, while a
// number too large for int is refused by from_chars. `port` is written only on success, so a
// failure leaves the default in place.
bool ParsePort(const std::string& text, int& port) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest != end || value < 0 || value > 65535) return false;
  port = value;
  return true;
}

// As ParsePort, for an unsigned number up to and including `max`. from_chars accepts no minus sign
// for an unsigned type, so "-1" is an error and doesn't wrap to a huge count. `count` is untouched
// on failure.
bool ParseCount(const std::string& text, std::size_t max, std::size_t& count) {
  std::size_t value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || rest != end || text.empty() || value > max) return false;
  count = value;
  return true;
}

// A web origin as browsers send it: scheme "://" host [":" port], no path.
bool IsOrigin(const std::string& text) {
  // The prefix test is case-sensitive.
  const bool scheme = text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
  const std::size_t host = text.find("://") + 3;
  return scheme && text.size() > host && text.find('/', host) == std::string::npos &&
         text.find_first_of(" \t\r\n,") == std::string::npos;
}

}  // namespace

ParsedOptions ParseServerOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  ServerOptions& options = parsed.options;
  // The parser takes the first entry for the program's name and skips it; without this one the
  // first real argument would be lost.
  QStringList arguments{QStringLiteral("korvalin-sunucu")};
  for (const std::string& arg : args) arguments.append(QString::fromStdString(arg));

  QCommandLineParser parser;
  // Lets "-port 80" mean "--port 80"; by default Qt would read it as the short options p, o, r and
  // t.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringLiteral("version"));
  const QCommandLineOption mcp(QStringLiteral("mcp"));
  // An option with a value name, the third argument, requires a value; those without one are plain
  // flags.
  const QCommandLineOption address(QStringLiteral("adres"), QString(), QStringLiteral("ADRES"));
  const QCommandLineOption port(QStringLiteral("port"), QString(), QStringLiteral("N"));
  const QCommandLineOption origin(QStringLiteral("izinli-koken"), QString(), QStringLiteral("KÖKEN"));
  const QCommandLineOption threads(QStringLiteral("is-parcacigi"), QString(), QStringLiteral("N"));
  const QCommandLineOption perAddress(QStringLiteral("adres-basina"), QString(), QStringLiteral("N"));
  const QCommandLineOption log(QStringLiteral("erisim-kaydi"), QString(), QStringLiteral("KAYIT"));
  const QCommandLineOption metrics(QStringLiteral("olcumler"));
  const QCommandLineOption lameDuck(QStringLiteral("kapanis-bekleme"), QString(), QStringLiteral("MS"));
  const QCommandLineOption service(QStringLiteral("hizmet"));
  parser.addOptions({help, version, mcp, address, port, origin, threads, perAddress, lameDuck, log, metrics, service});
  // parse() only records what it found. process() would print its own message and end the program
  // on an error.
  const bool parsedAll = parser.parse(arguments);
  // Read ahead of the error test, so that the early return below carries it; the other options
  // still have their defaults there.
  options.service = parser.isSet(service);
  if (!parsedAll) {
    const QStringList unknown = parser.unknownOptionNames();
    // Qt gives unknown names without dashes, so they are put back by length: "x" becomes "-x",
    // "foo" becomes "--foo". Only the first unknown name is reported. The other two branches take
    // the option's name from between the first pair of single quotes in Qt's message.
    if (!unknown.isEmpty())
      parsed.error = Text(QT_TRANSLATE_NOOP("korvalin::ServerOptions", "bilinmeyen seçenek: %1"),
                          (unknown[0].size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + unknown[0]);
    else if (parser.errorText().startsWith(QStringLiteral("Missing value")))
      parsed.error = Text(QT_TRANSLATE_NOOP("korvalin::ServerOptions", "%1 bir değer ister"),
                          parser.errorText().section(u'\'', 1, 1));
    else
      parsed.error = Text(QT_TRANSLATE_NOOP("korvalin::ServerOptions", "bu seçenek değer almaz: %1"),
                          parser.errorText().section(u'\'', 1, 1));
    return parsed;
  }
  // A bare word such as "8034" without "--port" ends up here.
  if (!parser.positionalArguments().isEmpty()) {
    parsed.error = Text(QT_TRANSLATE_NOOP("korvalin::ServerOptions", "beklenmeyen değer: %1"),
                        parser.positionalArguments().first());
    return parsed;
  }
  // Neither help nor version ends the checks: "--help --port x" still returns an error.
  options.help = parser.isSet(help);
  options.version = parser.isSet(version);
  options.mcp = parser.isSet(mcp);
  if (options.mcp && options.service) {
    parsed.error = Text(QT_TRANSLATE_NOOP("korvalin::ServerOptions",
                                          "--mcp ile --hizmet birlikte olmaz: bir hizmetin standart girdisi ve çıktısı yok"));
    return parsed;
  }
  // A service has no standard error: its access log is off unless asked
  // for, and then goes where its messages go (the event log).
  if (options.service) options.log = LogTargets::Off;
  // An option given more than once counts with its last value, here and below. Only emptiness is
  // tested; whether the text is a usable address is not decided here.
  if (parser.isSet(address)) {
    options.address = parser.value(address).toStdString();
    if (options.address.empty()) {
      parsed.error = Text(QT_TRANSLATE_NOOP("korvalin::ServerOptions", "--adres boş olamaz"));
      return parsed;
    }
  }
  // Port 0 passes the check.
  if (parser.isSet(port) && !ParsePort(parser.value(port).toStdString(), options.port)) {
    parsed.error = Text(QT_TRANSLATE_NOOP("korvalin::ServerOptions", "--port 0 ile 65535 arasında bir sayı ister: %1"),
                        parser.value(port));
    return parsed;
  }
  // ParseCount accepts "0" and stores it, so the second test has to refuse it. In this field 0
  // stands for one thread per processor, which is had by leaving the option out.
  if (parser.isSet(threads) &&
      (!ParseCount(parser.value(threads).toStdString(), 1024, options.threads) || options.threads == 0)) {
    parsed.error = Text(QT_TRANSLATE_NOOP("korvalin::ServerOptions", "--is-parcacigi 1 ile 1024 arasında bir sayı ister: %1"),
                        parser.value(threads));
    return parsed;
  }
  // The field stays unset without the option, which differs from 0: unset keeps the default cap, 0
  // lifts it.
  if (parser.isSet(perAddress)) {
    std::size_t cap = 0;
    if (!ParseCount(parser.value(perAddress).toStdString(), 1000000, cap)) {
      parsed.error = Text(QT_TRANSLATE_NOOP("korvalin::ServerOptions", "--adres-basina 0 ya da bir bağlantı sayısı ister: %1"),
                          parser.value(perAddress));
      return parsed;
    }
    options.connectionsPerAddress = cap;
  }
  // The upper bound of 60000 ms is one minute, and 0 is accepted.
  if (parser.isSet(lameDuck)) {
    std::size_t ms = 0;
    if (!ParseCount(parser.value(lameDuck).toStdString(), 60000, ms)) {
      parsed.error = Text(
          QT_TRANSLATE_NOOP("korvalin::ServerOptions", "--kapanis-bekleme 0 ile 60000 arasında milisaniye ister: %1"),
          parser.value(lameDuck));
      return parsed;
    }
    options.lameDuckTime = std::chrono::milliseconds(ms);
  }
  options.metrics = parser.isSet(metrics);
  // Must come after the service's default was set to Off above, so that an explicit choice wins
  // over it.
  if (parser.isSet(log)) {
    const QString value = parser.value(log);
    // Both spellings count, with the dotted and the dotless last letter. The comparisons are
    // exact, so "Yol" is refused.
    if (value == u"kapali" || value == u"kapalı")
      options.log = LogTargets::Off;
    else if (value == u"yol")
      options.log = LogTargets::Routes;
    else if (value == u"tam")
      options.log = LogTargets::Whole;
    else {
      parsed.error = Text(QT_TRANSLATE_NOOP("korvalin::ServerOptions", "--erisim-kaydi kapali, yol ya da tam ister: %1"), value);
      return parsed;
    }
  }
  // The value is stored before it is checked, so after this error the options hold the refused
  // text.
  if (parser.isSet(origin)) {
    options.allowedOrigin = parser.value(origin).toStdString();
    if (!IsOrigin(options.allowedOrigin)) {
      parsed.error = Text(
          QT_TRANSLATE_NOOP("korvalin::ServerOptions", "--izinli-koken bir köken ister, örneğin https://ornek.com.tr: %1"),
          parser.value(origin));
      return parsed;
    }
  }
  // Reached with an empty error, which is how the caller knows that every given option passed.
  return parsed;
}

// Translated anew on each call, so the text follows the translator installed at that moment.
std::string ServerUsage() {
  return Text(kUsage);
}

}  // namespace korvalin

// korvalin-sunucu: the plate lookup over HTTP (JSON API and a web page) or,
// with --mcp, as a tool server for assistants on standard input and output;
// with --hizmet, HTTP as a Windows service.
// The table is read once from the embedded data, in memory; no file is
// written or served from disk.
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "i18n/Translations.h"
#include "platform/OpenFiles.h"
#include "platform/StandardStreams.h"
#include "platform/ServiceManager.h"
#include "platform/StopRequests.h"
#include "platform/UiLanguages.h"
#include "server/Api.h"
#include "server/HttpServer.h"
#include "server/McpServer.h"
#include "server/PlateService.h"
#include "server/RequestLog.h"
#include "lookup/TableDate.h"
#include "server/ServerOptions.h"
#include "version/Version.h"

#include <QCoreApplication>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <string>

namespace {

// Descriptors the server needs before it can answer anyone: the standard
// streams, the event queue and its wake-up, the listening socket, the
// program's own files, and room for some connections.
constexpr std::size_t kFewestDescriptors = 32;

// A text of the program's own, for the person who started it, in their
// language.
QString Text(const char* text) {
  return QCoreApplication::translate("korvalin::sunucu", text);
}

// Where the program's messages and its access log go: the standard
// streams, or under a service what the service gives.
struct Streams {
  korvalin::ByteSink& output;  // where it listens
  korvalin::ByteSink& errors;  // why it cannot go on
  korvalin::ByteSink& log;     // the access log
};

int ServeHttp(const korvalin::ServerOptions& options, const korvalin::PlateService& service, const Streams& streams) {
  const auto fail = [&streams](const std::string& why) {
    streams.errors.Write("korvalin-sunucu: " + why + '\n');
    return 1;
  };
  korvalin::ServerLimits limits;
  limits.threads = options.threads;
  if (options.connectionsPerAddress) limits.maxConnectionsPerAddress = *options.connectionsPerAddress;
  limits.lameDuckTime = options.lameDuckTime;
  // Every connection, served or refused, holds a descriptor; some are kept
  // for the program's own files.
  const std::size_t descriptors = korvalin::RaiseOpenFileLimit();
  if (descriptors < kFewestDescriptors)
    return fail(Text(QT_TRANSLATE_NOOP("korvalin::sunucu",
                                       "açık dosya sınırı çok düşük (%1); en az %2 gerekir (ulimit -n, systemd'de LimitNOFILE)"))
                    .arg(descriptors)
                    .arg(kFewestDescriptors)
                    .toStdString());
  const std::size_t room = descriptors > 256 ? descriptors - 64 : descriptors / 2;
  limits.turnAwayConnections = std::min(limits.turnAwayConnections, room / 8);
  limits.maxConnections = std::min(limits.maxConnections, room - limits.turnAwayConnections);
  korvalin::Api api(service, limits, options.allowedOrigin);
  korvalin::AccessLog log(streams.log, options.log);
  korvalin::ServerMetrics metrics;
  metrics.SetDroppedLogLines(&log);
  if (options.metrics) api.ServeMetrics(&metrics);
  korvalin::HttpServer server(api, limits, {&log, options.metrics ? &metrics : nullptr});
  std::string error;
  if (!server.Bind(options.address, options.port, &error))
    return fail(Text(QT_TRANSLATE_NOOP("korvalin::sunucu", "%1 dinlenemiyor: %2"))
                    .arg(QString::fromStdString(options.address + ':' + std::to_string(options.port)),
                         QString::fromStdString(error))
                    .toStdString());
  // The first request to stop drains the server, a second ends it at once.
  // Watched before the server's threads and the log's start, which then
  // leave the signals to the watcher.
  korvalin::CallOnStopRequests([&server, drainTime = limits.drainTimeout](int count) {
    if (count == 1) {
      korvalin::TellServiceManager(korvalin::ServiceState::Stopping, drainTime);
      server.Drain();
    } else {
      server.Stop();
    }
  });
  log.Start();
  const std::string host = options.address.find(':') == std::string::npos ? options.address : '[' + options.address + ']';
  const std::string address = "http://" + host + ':' + std::to_string(server.Port()) + '/';
  streams.output.Write("korvalin-sunucu: " +
                       Text(QT_TRANSLATE_NOOP("korvalin::sunucu", "%1 adresinde dinliyor"))
                           .arg(QString::fromStdString(address))
                           .toStdString() +
                       '\n');
  korvalin::TellServiceManager(korvalin::ServiceState::Ready);
  if (!server.Serve(&error)) return fail(error);
  korvalin::StoppedInOrder();
  return 0;
}

// Reads the table and serves: HTTP, or the tool protocol with --mcp.
int Serve(const korvalin::ServerOptions& options, const Streams& streams) {
  korvalin::EmbeddedTable tables(korvalin::LoadDatabaseResource());
  const auto table = tables.Table();
  if (!table) {
    streams.errors.Write("korvalin-sunucu: " +
                         Text(QT_TRANSLATE_NOOP("korvalin::sunucu", "plaka verisi okunamadı: %1"))
                             .arg(table.error().message)
                             .toStdString() +
                         '\n');
    return 1;
  }
  // Web and assistant users type Turkish: letters are upper-cased under
  // Turkish rules whatever the server's own locale (every i, ı and İ is a
  // plate's I under any).
  const korvalin::PlateService service(*table.value(), QLocale(QLocale::Turkish, QLocale::Turkey));
  if (options.mcp) {
    // One JSON message a line each way, every byte as sent.
    korvalin::CarryStandardStreamsAsBytes();
    korvalin::McpServer mcp(service);
    const korvalin::McpServer::RunStatus status = mcp.Run(std::cin, std::cout);
    if (!status.ok) {
      streams.errors.Write("korvalin-sunucu: " +
                           Text(QT_TRANSLATE_NOOP("korvalin::sunucu", "yanıt yazılamadı: %1"))
                               .arg(QString::fromStdString(status.writeError))
                               .toStdString() +
                           '\n');
      return 1;
    }
    return 0;
  }
  return ServeHttp(options, service, streams);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
#ifdef SIGPIPE
  // A client or a reader gone away is an error to report, not a signal that
  // ends the program.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  QCoreApplication app(argc, argv);  // for the embedded data
  // The program's own texts in the user's language; Qt's are left out, since
  // the options' errors are worded from the parser's English ones. What the
  // server answers over HTTP follows each request's language instead.
  const korvalin::Translations translations(korvalin::ChooseLanguage(korvalin::PreferredUiLanguages()),
                                            korvalin::Translations::QtTexts::Left);
  // Text for people goes through StandardOutput and StandardError, which a
  // Windows console shows in Turkish letters whatever its code page; only
  // the tool protocol uses std::cin and std::cout.
  const korvalin::ParsedOptions parsed = korvalin::ParseServerOptions(korvalin::CommandLineArguments(argc, argv));
  if (parsed.options.service && !parsed.options.help && !parsed.options.version) {
    // Started by the service control manager, which waits to be called
    // back: even a usage error is told through the service, whose messages
    // go where someone can read them (the event log), and its exit code.
    int status = 0;
    std::string error;
    const bool served = korvalin::RunAsService(
        [&parsed](korvalin::ServiceMessages messages) {
          if (!parsed.error.empty()) {
            messages.errors.Write("korvalin-sunucu: " + parsed.error + '\n');
            return 2;
          }
          return Serve(parsed.options, {messages.output, messages.errors, messages.output});
        },
        &status, &error);
    if (!served) {
      korvalin::StandardError().Write("korvalin-sunucu: " + error + '\n');
      return 2;
    }
    return status;
  }
  if (!parsed.error.empty()) {
    korvalin::StandardError().Write("korvalin-sunucu: " + parsed.error + "\n" + korvalin::ServerUsage());
    return 2;
  }
  const korvalin::ServerOptions& options = parsed.options;
  if (options.help) {
    korvalin::StandardOutput().Write(korvalin::ServerUsage());
    return 0;
  }
  if (options.version) {
    korvalin::StandardOutput().Write(
        "korvalin-sunucu " + korvalin::VersionNumber().toStdString() + " (" +
        Text(QT_TRANSLATE_NOOP("korvalin::sunucu", "Versiyon %1")).arg(korvalin::ShownVersionNumber()).toStdString() +
        "), " +
        Text(QT_TRANSLATE_NOOP("korvalin::sunucu", "tablo tarihi %1"))
            .arg(QStringView(korvalin::kTableDateShown))
            .toStdString() +
        '\n');
    return 0;
  }

  const Streams standard{korvalin::StandardOutput(), korvalin::StandardError(), korvalin::StandardError()};
  return Serve(options, standard);
}

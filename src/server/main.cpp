// korvalin-sunucu: the plate lookup over HTTP (JSON API and a web page) or,
// with --mcp, as a tool server for assistants on standard input and output.
// The table is read once from the embedded data, in memory; no file is
// written or served from disk.
#include "data/DatabaseResource.h"
#include "data/EmbeddedTable.h"
#include "server/Api.h"
#include "server/HttpServer.h"
#include "server/McpServer.h"
#include "server/PlateService.h"
#include "server/ServerOptions.h"
#include "version/Version.h"

#include <QCoreApplication>

#include <csignal>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <thread>

namespace {

// SIGINT and SIGTERM are taken by one thread that stops the server; the
// serving threads never see them.
sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

int ServeHttp(const korvalin::ServerOptions& options, const korvalin::PlateService& service) {
  const korvalin::ServerLimits limits;
  const korvalin::Api api(service, limits, options.allowedOrigin);
  korvalin::HttpServer server(api, limits);
  if (!server.Bind(options.address, options.port)) {
    std::cerr << "korvalin-sunucu: " << options.address << ':' << options.port
              << " dinlenemiyor: " << std::strerror(errno) << '\n';
    return 1;
  }
  const std::string host = options.address.find(':') == std::string::npos ? options.address : '[' + options.address + ']';
  std::cout << "korvalin-sunucu: http://" << host << ':' << server.Port() << "/ adresinde dinliyor" << std::endl;

  const sigset_t signals = StopSignals();
  std::thread stopper([&server, signals] {
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
  });
  const bool served = server.Serve();
  // Serve() also ends when the listening socket fails; wake the stopper then.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return served ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::signal(SIGPIPE, SIG_IGN);
  const sigset_t signals = StopSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);  // inherited by every thread started later

  QCoreApplication app(argc, argv);  // for the embedded data
  const korvalin::ParsedOptions parsed =
      korvalin::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << "korvalin-sunucu: " << parsed.error << "\n" << korvalin::ServerUsage();
    return 2;
  }
  const korvalin::ServerOptions& options = parsed.options;
  if (options.help) {
    std::cout << korvalin::ServerUsage();
    return 0;
  }
  if (options.version) {
    std::cout << "korvalin-sunucu " << korvalin::VersionNumber().toStdString() << " ("
              << korvalin::VersionText().toStdString() << "), tablo " << korvalin::PlateService::TableDate() << '\n';
    return 0;
  }

  korvalin::EmbeddedTable tables(korvalin::LoadDatabaseResource());
  const auto table = tables.Table();
  if (!table) {
    std::cerr << "korvalin-sunucu: plaka verisi okunamadı: " << table.error().message.toStdString() << '\n';
    return 1;
  }
  // Web and assistant users type Turkish: i is upper-cased to İ whatever the
  // server's own locale.
  const korvalin::PlateService service(*table.value(), QLocale(QLocale::Turkish, QLocale::Turkey));
  if (options.mcp) {
    korvalin::McpServer mcp(service);
    const korvalin::McpServer::RunStatus status = mcp.Run(std::cin, std::cout);
    if (!status.ok) {
      std::cerr << "korvalin-sunucu: yanıt yazılamadı: " << status.writeError << '\n';
      return 1;
    }
    return 0;
  }
  return ServeHttp(options, service);
}

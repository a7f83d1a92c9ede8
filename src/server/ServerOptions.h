#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include "server/RequestLog.h"

#include <string>
#include <vector>

namespace korvalin {

// korvalin-sunucu [--adres ADDR] [--port N] [--izinli-koken ORIGIN]
//                 [--is-parcacigi N] [--adres-basina N] [--kapanis-bekleme MS]
//                 [--erisim-kaydi KAYIT] [--olcumler] [--hizmet] | --mcp
struct ServerOptions {
  std::string address = "127.0.0.1";
  int port = 8034;
  std::size_t threads = 0;                             // 0: one per usable processor
  std::optional<std::size_t> connectionsPerAddress;    // unset: the default cap
  std::chrono::milliseconds lameDuckTime{0};           // ServerLimits::lameDuckTime
  std::string allowedOrigin;  // empty: no cross-origin calls
  bool mcp = false;           // the tool protocol on standard input and output
  bool service = false;       // a Windows service, started by the service control manager
  LogTargets log = LogTargets::Routes;  // the access log on standard error (a service's: off)
  bool metrics = false;                 // /metrics for Prometheus
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  ServerOptions options;
  std::string error;  // set: a usage error, in the user's language; options.service still says
                      // whether --hizmet was given, so that a service can report it
};

ParsedOptions ParseServerOptions(const std::vector<std::string>& args);

// The text of --help.
std::string ServerUsage();

}  // namespace korvalin

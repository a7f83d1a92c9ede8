#pragma once

#include <string>
#include <vector>

namespace korvalin {

// korvalin-sunucu [--adres ADDR] [--port N] [--izinli-koken ORIGIN] | --mcp
struct ServerOptions {
  std::string address = "127.0.0.1";
  int port = 8034;
  std::string allowedOrigin;  // empty: no cross-origin calls
  bool mcp = false;           // the tool protocol on standard input and output
  bool help = false;
  bool version = false;
};

struct ParsedOptions {
  ServerOptions options;
  std::string error;  // set: a usage error, in Turkish
};

ParsedOptions ParseServerOptions(const std::vector<std::string>& args);

// The text of --help.
std::string ServerUsage();

}  // namespace korvalin

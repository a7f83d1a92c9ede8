#pragma once

#include "server/ServerLimits.h"

#include <memory>
#include <string>

namespace korvalin {

class Api;

// The HTTP server: cpp-httplib's parser and routing over connections that
// this class bounds in time, bytes and number (see ServerLimits). Serves
// until Stop().
class HttpServer {
public:
  HttpServer(const Api& api, ServerLimits limits);
  ~HttpServer();

  // Binds the address; false (with errno set) when it cannot. Port 0 picks a
  // free port, which Port() then tells.
  bool Bind(const std::string& address, int port);
  int Port() const;
  // Accepts and serves until Stop() is called from another thread.
  bool Serve();
  void Stop();

private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace korvalin

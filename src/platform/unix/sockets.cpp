#include "platform/Sockets.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <limits>

namespace korvalin {

namespace {

// BSD sockets need no start-up; the number of sockets a process can hold is
// bounded by its descriptor limit.
quint16 SocketCountFromDescriptorLimit() {
  constexpr rlim_t Widest = std::numeric_limits<quint16>::max();
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  if (limit.rlim_cur == RLIM_INFINITY) return static_cast<quint16>(Widest);
  return static_cast<quint16>(std::min(limit.rlim_cur, Widest));
}

}  // namespace

bool SystemSockets::IsLoaded() const {
  return true;
}

int SystemSockets::Startup(quint16 /*requestedVersion*/, SocketsStartupRecord& record) {
  record.wVersion = 0x0101;  // 1.1: the version every caller here asks for
  record.iMaxSockets = SocketCountFromDescriptorLimit();
  return 0;
}

int SystemSockets::Cleanup() {
  return 0;
}

int SystemSockets::GetHostName(QByteArray& buffer) {
  if (buffer.isEmpty()) return SocketError;
  return gethostname(buffer.data(), static_cast<size_t>(buffer.size())) == 0 ? 0 : SocketError;
}

std::optional<HostEntry> SystemSockets::GetHostByName(const QByteArray& name) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;  // one entry per address, not one per socket type
  addrinfo* found = nullptr;
  if (getaddrinfo(name.constData(), nullptr, &hints, &found) != 0) return std::nullopt;

  HostEntry entry;
  entry.h_length = sizeof(in_addr);
  for (const addrinfo* at = found; at != nullptr; at = at->ai_next) {
    if (at->ai_family != AF_INET || at->ai_addr == nullptr) continue;
    const auto* address = reinterpret_cast<const sockaddr_in*>(at->ai_addr);
    entry.h_addr_list.emplace_back(reinterpret_cast<const char*>(&address->sin_addr),
                                   static_cast<qsizetype>(sizeof(in_addr)));
  }
  freeaddrinfo(found);
  return entry;
}

}  // namespace korvalin

#include "platform/HostNetwork.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvalin {
namespace {

// The sockets of a Unix system need no start-up and no release: the host's
// name comes from the kernel, its addresses from the resolver.
class UnixHostNetwork final : public HostNetwork {
public:
  Result<QByteArray, HostNetworkError> Open() override {
    QByteArray name(HostNameRoom, '\0');
    if (gethostname(name.data(), static_cast<size_t>(name.size())) != 0)
      return Failure{HostNetworkError::NameUnknown, QStringLiteral("gethostname failed")};
    name.truncate(name.indexOf('\0') < 0 ? name.size() : name.indexOf('\0'));
    return name;
  }

  std::optional<std::vector<QByteArray>> Resolve(const QByteArray& name) override {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;  // one entry per address, not one per socket type
    addrinfo* found = nullptr;
    if (getaddrinfo(name.constData(), nullptr, &hints, &found) != 0) return std::nullopt;

    std::vector<QByteArray> addresses;
    for (const addrinfo* at = found; at != nullptr; at = at->ai_next) {
      if (at->ai_family != AF_INET || at->ai_addr == nullptr) continue;
      const auto* address = reinterpret_cast<const sockaddr_in*>(at->ai_addr);
      addresses.emplace_back(reinterpret_cast<const char*>(&address->sin_addr),
                             static_cast<qsizetype>(sizeof(in_addr)));
    }
    freeaddrinfo(found);
    return addresses;
  }

  Result<void, HostNetworkError> Close() override { return {}; }

private:
  static constexpr qsizetype HostNameRoom = 256;
};

}  // namespace

std::unique_ptr<HostNetwork> MakeSystemHostNetwork(MessageBox& /*messages*/, Terminator& /*terminator*/) {
  return std::make_unique<UnixHostNetwork>();
}

}  // namespace korvalin

#include "platform/SocketOptions.h"

namespace korvalin {

// Windows lets a listening socket bind while old connections of that port
// wait out TIME_WAIT without any option; SO_REUSEADDR there would let a
// second server take a port that one already listens on.
void AllowRebindingWhileOldConnectionsClose(std::intptr_t) {}

// Windows has no simple count of it (only SIO_TCP_INFO, from Windows 10):
// the server counts only its own writes as progress there.
std::optional<std::size_t> BytesNotYetTaken(std::intptr_t) {
  return std::nullopt;
}

}  // namespace korvalin

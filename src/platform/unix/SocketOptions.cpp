/*
 * Socket handles arrive as intptr_t and are narrowed to the int descriptors that Unix calls take.
 */
#include "platform/SocketOptions.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

#ifdef __linux__
#include <linux/sockios.h>
#endif

namespace korvalin {

void AllowRebindingWhileOldConnectionsClose(std::intptr_t socket) {
  const int on = 1;
  setsockopt(static_cast<int>(socket), SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

std::optional<std::size_t> BytesNotYetTaken(std::intptr_t socket) {
#ifdef SIOCOUTQ
  // Zero means nothing is queued; null means the count is unknown, as when ioctl fails.
  int queued = 0;
  if (ioctl(static_cast<int>(socket), SIOCOUTQ, &queued) == 0 && queued >= 0) return static_cast<std::size_t>(queued);
#else
  (void)socket;
#endif
  return std::nullopt;
}

}  // namespace korvalin

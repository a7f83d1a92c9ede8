#include "platform/SocketOptions.h"

#include <sys/socket.h>

namespace korvalin {

void AllowRebindingWhileOldConnectionsClose(std::intptr_t socket) {
  const int on = 1;
  setsockopt(static_cast<int>(socket), SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
}

}  // namespace korvalin

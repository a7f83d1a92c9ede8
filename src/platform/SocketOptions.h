#pragma once

#include <cstdint>

namespace korvalin {

// Lets a listening socket bind the address of a server that has just ended
// while that server's old connections still wait out TIME_WAIT (a restart).
// `socket`: the system's handle of a socket not yet bound.
void AllowRebindingWhileOldConnectionsClose(std::intptr_t socket);

}  // namespace korvalin

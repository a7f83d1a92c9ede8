#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace korvalin {

// Lets a listening socket bind the address of a server that has just ended
// while that server's old connections still wait out TIME_WAIT (a restart).
// `socket`: the system's handle of a socket not yet bound.
void AllowRebindingWhileOldConnectionsClose(std::intptr_t socket);

// The bytes written to a connected socket that its peer has not yet
// acknowledged: what the system still holds of what was sent. Null where
// the system does not tell.
std::optional<std::size_t> BytesNotYetTaken(std::intptr_t socket);

}  // namespace korvalin

#include "platform/SocketOptions.h"

namespace korvalin {

// Windows lets a listening socket bind while old connections of that port
// wait out TIME_WAIT without any option; SO_REUSEADDR there would let a
// second server take a port that one already listens on.
void AllowRebindingWhileOldConnectionsClose(std::intptr_t) {}

}  // namespace korvalin

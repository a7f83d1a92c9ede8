#pragma once

#include <cstddef>

namespace korvalin {

// Lets the process hold as many open files and sockets as the system allows
// it, for a server with thousands of connections; returns how many that is
// (a large number where the system sets no such limit).
std::size_t RaiseOpenFileLimit();

}  // namespace korvalin

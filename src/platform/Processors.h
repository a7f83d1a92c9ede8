#pragma once

#include <cstddef>

namespace korvalin {

// How many processors this process may keep busy at once: those its
// affinity lets it run on and, on Linux, no more than its cgroup's CPU
// quota allows (rounded up); at least 1.
std::size_t UsableProcessors();

}  // namespace korvalin

#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace korvalin {

// A file's text, or null when it cannot be read.
using ReadTextFile = std::function<std::optional<std::string>(const std::string& path)>;

// The processors that this process's cgroups let it keep busy (their CPU
// quota over its period, rounded up, the tightest of the groups it is in
// and above), through `read` for /proc and /sys; null when no quota is set.
std::optional<std::size_t> CgroupCpuLimit(const ReadTextFile& read);

}  // namespace korvalin

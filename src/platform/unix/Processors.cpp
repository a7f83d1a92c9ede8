/*
 * Works out how many processors the process can use. UsableProcessors starts from the hardware
 * count, prefers the affinity mask's count, and lowers it to the cgroup quota if that is tighter.
 * CgroupCpuLimit finds that quota through the reader it is given, going through the groups in
 * /proc/self/cgroup.
 */
#include "platform/Processors.h"

#include "platform/unix/CgroupCpuLimit.h"

#include <sched.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace korvalin {

std::optional<std::size_t> CgroupCpuLimit(const ReadTextFile& read) {
  const std::optional<std::string> membership = read("/proc/self/cgroup");
  if (!membership) return std::nullopt;
  std::optional<std::size_t> limit;
  // Rounds up and keeps the smallest result: 150000 over 100000 gives 249999 / 100000 = 2. Values
  // of zero or below count as no quota.
  const auto tighten = [&limit](long long quota, long long period) {
    if (quota <= 0 || period <= 0) return;
    const auto cpus = static_cast<std::size_t>((quota + period - 1) / period);
    if (!limit || cpus < *limit) limit = cpus;
  };
  std::istringstream lines(*membership);
  std::string line;
  while (std::getline(lines, line)) {
    // "0::/system.slice/korvalin-sunucu.service" (v2), "4:cpu,cpuacct:/x" (v1).
    const std::size_t first = line.find(':');
    // Without a first colon, npos + 1 wraps to 0 and this search is harmless; the check below
    // skips the line.
    const std::size_t second = line.find(':', first + 1);
    if (first == std::string::npos || second == std::string::npos) continue;
    const std::string controllers = line.substr(first + 1, second - first - 1);
    std::string path = line.substr(second + 1);
    if (controllers.empty()) {
      // Version 2: "cpu.max" holds "QUOTA PERIOD" or "max PERIOD", in the
      // group and in each group above it.
      for (;;) {
        if (const std::optional<std::string> max = read("/sys/fs/cgroup" + (path == "/" ? "" : path) + "/cpu.max")) {
          std::istringstream fields(*max);
          std::string quota;
          long long period = 0;
          if (fields >> quota >> period && quota != "max") tighten(std::atoll(quota.c_str()), period);
        }
        if (path.empty() || path == "/") break;
        // "/a/b" becomes "/a", then "", which reads the mount's own cpu.max before the loop ends.
        path = path.substr(0, path.rfind('/'));
      }
    } else if (("," + controllers + ",").find(",cpu,") != std::string::npos) {
      // The first mount that yields both files decides, and the second is then not read.
      for (const char* mount : {"/sys/fs/cgroup/cpu,cpuacct", "/sys/fs/cgroup/cpu"}) {
        const std::string group = mount + (path == "/" ? "" : path);
        const std::optional<std::string> quota = read(group + "/cpu.cfs_quota_us");
        const std::optional<std::string> period = read(group + "/cpu.cfs_period_us");
        if (quota && period) {
          tighten(std::atoll(quota->c_str()), std::atoll(period->c_str()));
          break;
        }
      }
    }
  }
  return limit;
}

std::size_t UsableProcessors() {
  std::size_t cpus = std::thread::hardware_concurrency();
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof(set), &set) == 0) cpus = static_cast<std::size_t>(CPU_COUNT(&set));
  const std::optional<std::size_t> quota = CgroupCpuLimit([](const std::string& path) -> std::optional<std::string> {
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  });
  if (quota && *quota < cpus) cpus = *quota;
  // hardware_concurrency may return 0 when it cannot tell, so callers get at least 1.
  return cpus == 0 ? 1 : cpus;
}

}  // namespace korvalin

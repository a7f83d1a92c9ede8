#include "platform/Processors.h"

#include <windows.h>

#include <bitset>
#include <thread>

namespace korvalin {

// The processors of the process's affinity mask (within its processor
// group, as Windows starts a process).
std::size_t UsableProcessors() {
  DWORD_PTR process = 0;
  DWORD_PTR system = 0;
  if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) && process != 0)
    return std::bitset<sizeof(DWORD_PTR) * 8>(process).count();
  const unsigned cpus = std::thread::hardware_concurrency();
  return cpus == 0 ? 1 : cpus;
}

}  // namespace korvalin

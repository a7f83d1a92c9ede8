#include "platform/ServiceManager.h"

namespace korvalin {

// A console program on Windows has no such manager to tell.
void TellServiceManager(ServiceState) {}

}  // namespace korvalin

#pragma once

namespace korvalin {

// What a server tells the service manager that started it, so that the
// manager waits for it to be ready and knows when it is stopping (systemd's
// Type=notify). Nothing happens where no manager asked for it.
enum class ServiceState { Ready, Stopping };
void TellServiceManager(ServiceState state);

}  // namespace korvalin

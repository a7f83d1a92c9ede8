#pragma once

#include "common/ByteSink.h"

#include <chrono>
#include <functional>
#include <string>

namespace korvalin {

// What a server tells the service manager that started it, so that the
// manager waits for it to be ready and knows when it is stopping (systemd's
// Type=notify; Windows' service control manager under RunAsService). A
// server that stops says within how long it will have stopped. Nothing
// happens where no manager asked for it.
enum class ServiceState { Ready, Stopping };
void TellServiceManager(ServiceState state, std::chrono::milliseconds within = {});

// Where a service's messages go: it has no console and no standard streams.
struct ServiceMessages {
  ByteSink& output;  // what it has to say (where it listens), a line each
  ByteSink& errors;  // why it cannot go on, a line each
};

// Runs `serve` as a service of a manager that starts its services through
// a call of theirs: Windows' service control manager, which has started
// the program and waits for it to say so. The manager is told that the
// service is starting; TellServiceManager then says when it is ready and
// when it stops; the manager's stop and shut-down controls are requests to
// stop (StopRequests.h) in place of the console's; `serve`'s status is the
// service's exit code once it has returned, and `status` too. Returns
// false, saying why in `error`, where there is no such manager or it did
// not start this program (run from a console).
bool RunAsService(const std::function<int(ServiceMessages messages)>& serve, int* status, std::string* error);

}  // namespace korvalin

#pragma once

// Between the service's layer (ServiceManager.cpp) and the stop requests'
// (StopRequests.cpp): a program that the service control manager runs
// (RunAsService) takes its requests to stop from the manager's controls, not
// from a console's events.
namespace korvalin::win {

// Whether the program runs as a service, from the moment its service starts.
bool RunningAsService();

// A stop or shut-down control of the service control manager: a request to
// stop, for the call given to CallOnStopRequests, as Ctrl+C is for a console.
void PassStopRequest();

}  // namespace korvalin::win

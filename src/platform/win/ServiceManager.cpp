#include "platform/ServiceManager.h"

#include "platform/win/EventLogSink.h"
#include "platform/win/ServiceStopRequests.h"

#include <windows.h>

#include <QCoreApplication>

#include <atomic>
#include <mutex>

namespace korvalin {

namespace {

using namespace std::chrono_literals;

// Reading the embedded table and binding take well under a second; the
// manager waits this long before it takes a starting service for hung.
constexpr std::chrono::milliseconds kStartTime = 10s;
// What follows the server's end while it stops: the program's own end.
constexpr std::chrono::milliseconds kAfterStopTime = 1s;

std::atomic<bool> runningAsService{false};
const std::function<int(ServiceMessages)>* serveCall = nullptr;
int serveStatus = 0;

std::mutex statusMutex;
SERVICE_STATUS_HANDLE statusHandle = nullptr;  // null: not a service (yet)
SERVICE_STATUS status = {};

// Tells the manager the service's state. While it starts or stops, `within`
// is how long its next step may take (the wait hint) and every report
// counts up (the check point); a running service takes the stop and
// pre-shut-down controls, and one that has stopped with a status other than
// 0 gives that status as its own exit code. At a shut-down the system gives
// a service that takes only SERVICE_CONTROL_SHUTDOWN a few seconds
// (WaitToKillServiceTimeout), less than a drain may need; one told before
// the shut-down begins (pre-shut-down) is waited for as it reports progress.
void Report(DWORD state, std::chrono::milliseconds within = {}, int exitStatus = 0) {
  std::lock_guard lock(statusMutex);
  if (!statusHandle) return;
  const bool pending = state == SERVICE_START_PENDING || state == SERVICE_STOP_PENDING;
  status.dwServiceType = SERVICE_WIN32_OWN_PROCESS;
  status.dwCurrentState = state;
  status.dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_PRESHUTDOWN : 0;
  status.dwWin32ExitCode = exitStatus == 0 ? NO_ERROR : ERROR_SERVICE_SPECIFIC_ERROR;
  status.dwServiceSpecificExitCode = static_cast<DWORD>(exitStatus);
  status.dwCheckPoint = pending ? status.dwCheckPoint + 1 : 0;
  status.dwWaitHint = pending ? static_cast<DWORD>(within.count()) : 0;
  SetServiceStatus(statusHandle, &status);
}

// The manager's calls, on the thread that waits in StartServiceCtrlDispatcherW.
DWORD WINAPI Control(DWORD control, DWORD /*type*/, void* /*data*/, void* /*context*/) {
  switch (control) {
    case SERVICE_CONTROL_STOP:
    case SERVICE_CONTROL_PRESHUTDOWN:
      win::PassStopRequest();
      return NO_ERROR;
    case SERVICE_CONTROL_INTERROGATE: return NO_ERROR;
    default: return ERROR_CALL_NOT_IMPLEMENTED;
  }
}

// The service itself, on a thread the dispatcher starts; its first argument
// is the name it was installed under, which its events carry too.
void WINAPI ServiceMain(DWORD count, wchar_t** arguments) {
  const wchar_t* name = count > 0 ? arguments[0] : L"";
  {
    std::lock_guard lock(statusMutex);
    statusHandle = RegisterServiceCtrlHandlerExW(name, Control, nullptr);
  }
  if (!statusHandle) {
    serveStatus = 1;
    return;
  }
  runningAsService = true;
  Report(SERVICE_START_PENDING, kStartTime);
  const HANDLE source = RegisterEventSourceW(nullptr, name);
  EventLogSink output(source, EVENTLOG_INFORMATION_TYPE);
  EventLogSink errors(source, EVENTLOG_ERROR_TYPE);
  serveStatus = (*serveCall)({output, errors});
  if (source) DeregisterEventSource(source);
  Report(SERVICE_STOPPED, {}, serveStatus);
}

}  // namespace

namespace win {

bool RunningAsService() {
  return runningAsService;
}

}  // namespace win

void TellServiceManager(ServiceState state, std::chrono::milliseconds within) {
  if (state == ServiceState::Ready)
    Report(SERVICE_RUNNING);
  else
    Report(SERVICE_STOP_PENDING, within + kAfterStopTime);
}

bool RunAsService(const std::function<int(ServiceMessages messages)>& serve, int* status, std::string* error) {
  serveCall = &serve;
  // A program with one service of its own: the manager knows it by the
  // name it was installed under, and the table's name is not read.
  wchar_t anyName[] = L"";
  const SERVICE_TABLE_ENTRYW table[] = {{anyName, ServiceMain}, {nullptr, nullptr}};
  if (!StartServiceCtrlDispatcherW(table)) {
    const DWORD code = GetLastError();
    *error = (code == ERROR_FAILED_SERVICE_CONTROLLER_CONNECT
                  ? QCoreApplication::translate("korvalin::ServiceManager",
                                                "--hizmet: bu programı Windows hizmet yöneticisi başlatmadı; hizmet "
                                                "olarak kurulduysa sc start ya da net start ile başlatın")
                  : QCoreApplication::translate("korvalin::ServiceManager",
                                                "--hizmet: hizmet yöneticisine bağlanılamadı (Windows hata kodu %1)")
                        .arg(code))
                 .toStdString();
    return false;
  }
  *status = serveStatus;
  return true;
}

}  // namespace korvalin

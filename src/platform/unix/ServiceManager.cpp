#include "platform/ServiceManager.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace korvalin {

// systemd names a datagram socket in NOTIFY_SOCKET (a path, or an abstract
// name when it begins with '@') and reads "READY=1" and "STOPPING=1" from it.
// The time a stop may take is the unit's (TimeoutStopSec), not the program's.
void TellServiceManager(ServiceState state, std::chrono::milliseconds /*within*/) {
  const char* name = std::getenv("NOTIFY_SOCKET");
  if (!name || (name[0] != '/' && name[0] != '@')) return;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t length = std::strlen(name);
  if (length >= sizeof(address.sun_path)) return;
  std::memcpy(address.sun_path, name, length);
  if (name[0] == '@') address.sun_path[0] = '\0';
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  // The status is what `systemctl status` shows the operator.
  const std::string message =
      state == ServiceState::Ready
          ? "READY=1\nSTATUS=" + QCoreApplication::translate("korvalin::ServiceManager", "Dinliyor").toStdString()
          : "STOPPING=1\nSTATUS=" + QCoreApplication::translate("korvalin::ServiceManager", "Kapanıyor").toStdString();
  sendto(fd, message.data(), message.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address),
         static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + length));
  close(fd);
}

// systemd starts a service as the program it is: nothing is to be called.
bool RunAsService(const std::function<int(ServiceMessages messages)>& /*serve*/, int* /*status*/, std::string* error) {
  *error = QCoreApplication::translate("korvalin::ServiceManager",
                                       "--hizmet yalnız Windows'ta: Linux'ta sunucuyu systemd başlatır "
                                       "(korvalin-sunucu.service)")
               .toStdString();
  return false;
}

}  // namespace korvalin

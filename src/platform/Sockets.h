#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace korvalin {

// What the sockets layer fills in when it starts.
struct SocketsStartupRecord {
  quint16 wVersion = 0;     // low byte major, high byte minor
  quint16 iMaxSockets = 0;  // sockets the layer supports
};

// A resolved host: every address is h_length bytes in network order, in the
// resolver's order. An empty list stands for a lookup that found no address.
struct HostEntry {
  int h_length = 0;
  std::vector<QByteArray> h_addr_list;
};

// The four operations of the sockets layer that the host probe uses.
class Sockets {
public:
  static constexpr int SocketError = -1;

  virtual ~Sockets() = default;

  // False when the sockets library cannot be loaded at all; none of the
  // operations below may be called then.
  virtual bool IsLoaded() const = 0;
  // Starts the layer asking for requestedVersion; 0 when it started.
  virtual int Startup(quint16 requestedVersion, SocketsStartupRecord& record) = 0;
  // Releases one start-up; 0 when released, SocketError otherwise.
  virtual int Cleanup() = 0;
  // Writes the host name, ended by a NUL, into buffer (its size is the room
  // given); 0 on success, SocketError on failure.
  virtual int GetHostName(QByteArray& buffer) = 0;
  // The IPv4 addresses of a host name; nothing when the name cannot be resolved.
  virtual std::optional<HostEntry> GetHostByName(const QByteArray& name) = 0;
};

// The operating system's sockets layer (a real one on Unix; elsewhere one
// that reports that it cannot be loaded).
class SystemSockets final : public Sockets {
public:
  bool IsLoaded() const override;
  int Startup(quint16 requestedVersion, SocketsStartupRecord& record) override;
  int Cleanup() override;
  int GetHostName(QByteArray& buffer) override;
  std::optional<HostEntry> GetHostByName(const QByteArray& name) override;
};

}  // namespace korvalin

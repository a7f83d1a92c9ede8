#pragma once

#include "net/HostIdentity.h"

#include <QFutureWatcher>
#include <QObject>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace korvalin {

class HostProbe;

// What the probe found, or HostProbeError::ProcessEnded when a fatal message
// ended the process.
using HostIdentityAnswer = std::function<void(HostIdentityResult)>;

// The host probe without waiting for the resolver. Start() runs the layer's
// start and the host name on the calling thread, fatal messages included, and
// hands the name lookup to Qt's thread pool. The rest of the probe (address
// list, release and its fatal message) runs back on the calling thread, and
// the answer is given there exactly once: from Start() when the probe ended
// before the lookup or the lookup answered within the wait, otherwise from
// the event loop when the lookup answers (never, when it never does).
// Destroying the request drops an answer still to come. The probe's network
// layer must outlive a lookup still running.
class HostIdentityRequest final : public QObject {
public:
  HostIdentityRequest(HostProbe& probe, HostIdentityAnswer answer, QObject* parent = nullptr);

  void Start(std::chrono::milliseconds wait);
  bool Answered() const { return answered_; }

private:
  using Addresses = std::optional<std::vector<QByteArray>>;

  void LookupDone();
  void Answer(HostIdentityResult identity);

  HostProbe& probe_;
  HostIdentityAnswer answer_;
  QByteArray hostName_;
  QFutureWatcher<Addresses> lookup_;
  bool answered_ = false;
};

// Starts a request owned by `context`, which deletes itself once it has answered.
void RequestHostIdentity(HostProbe& probe, std::chrono::milliseconds wait, QObject* context,
                         HostIdentityAnswer answer);

}  // namespace korvalin

#pragma once

#include "common/Result.h"
#include "net/HostIdentity.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace korvalin {

class HostNetwork;

// How the probe stands when only the name lookup is left: either it already
// has its answer (a failure text), or the name to look up.
struct LookupStep {
  std::optional<HostIdentity> failure;
  QByteArray hostName;
};

// Reads the host's name and IPv4 addresses through the host's network layer
// and writes them as the record the window reads. What the layer cannot tell
// becomes a failure text in both fields; a layer so unusable that it ended the
// process (with a layer that returns after that, in tests) answers
// HostProbeError::ProcessEnded and the probe goes no further.
class HostProbe {
public:
  explicit HostProbe(HostNetwork& network);

  HostIdentityResult GetHostIdentity();

  // The same probe in two halves around the name lookup, so that the lookup
  // may run elsewhere: the layer's start and the host name first; then, with
  // what the lookup found, the address list and the release.
  Result<LookupStep, HostProbeError> BeforeLookup();
  HostIdentityResult AfterLookup(const QByteArray& hostName,
                                 const std::optional<std::vector<QByteArray>>& addresses);

  HostNetwork& network() const { return network_; }

private:
  HostNetwork& network_;
};

}  // namespace korvalin

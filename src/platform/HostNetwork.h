#pragma once

#include "common/Result.h"

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace korvalin {

class MessageBox;
class Terminator;

// Why the host's network layer could not name the host.
enum class HostNetworkError {
  ProcessEnded,   // the layer was unusable: a fatal message was shown and the process told to end
  NotStarted,     // the layer did not start
  VersionTooOld,  // the layer is older than the version the program asks for
  TooFewSockets,  // the layer offers no socket
  NameUnknown,    // the host's name could not be read
};

// This host's identity as its network layer knows it: the host's name, and
// the IPv4 addresses that name resolves to.
class HostNetwork {
public:
  virtual ~HostNetwork() = default;

  // Makes the layer ready and reads the host's name. Runs on the window's
  // thread: it may show a fatal message.
  virtual Result<QByteArray, HostNetworkError> Open() = 0;

  // The IPv4 addresses of `name`, each in network byte order, in the
  // resolver's order (an empty list when it knows the name but no address);
  // nothing when the name cannot be resolved. May be slow; safe on any thread.
  virtual std::optional<std::vector<QByteArray>> Resolve(const QByteArray& name) = 0;

  // Gives back what Open took, after a successful lookup. Runs on the
  // window's thread: it may show a fatal message.
  virtual Result<void, HostNetworkError> Close() = 0;
};

// This platform's network layer. Fatal messages are shown through `messages`
// and end the process through `terminator`; both must outlive the layer.
std::unique_ptr<HostNetwork> MakeSystemHostNetwork(MessageBox& messages, Terminator& terminator);

}  // namespace korvalin

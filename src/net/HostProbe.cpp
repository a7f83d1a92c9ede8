#include "net/HostProbe.h"

#include "platform/HostNetwork.h"

#include <QStringList>

namespace korvalin {

namespace {

// Failure texts of the probe; none holds a ".", so the address rule sees a
// single part in each.
QString FailureText(HostNetworkError error) {
  switch (error) {
    case HostNetworkError::NotStarted:
      return QStringLiteral("Belli Değil");
    case HostNetworkError::VersionTooOld:
      return QStringLiteral("Bellirli Değil");
    case HostNetworkError::ProcessEnded:
    case HostNetworkError::TooFewSockets:
    case HostNetworkError::NameUnknown:
      break;
  }
  return QStringLiteral("Tesbit Edilemedi");
}

QString HostUnresolvedText() {
  return QStringLiteral("Tesbit Edilemiyor");
}

QString DottedAddress(const QByteArray& address) {
  QStringList bytes;
  for (const char byte : address) bytes << QString::number(static_cast<quint8>(byte));
  return bytes.join(QLatin1Char('.'));
}

QString AddressListOf(const std::vector<QByteArray>& addresses) {
  // A lookup that found no address gives an empty list; the caller's address
  // rule treats that like a failure text.
  QStringList dotted;
  for (const QByteArray& address : addresses) dotted << DottedAddress(address);
  return dotted.join(QLatin1String("\r\n"));
}

Failure<HostProbeError> ProcessEnded(const Failure<HostNetworkError>& fatal) {
  return {HostProbeError::ProcessEnded, fatal.message};
}

}  // namespace

HostProbe::HostProbe(HostNetwork& network) : network_(network) {}

HostIdentityResult HostProbe::GetHostIdentity() {
  const Result<LookupStep, HostProbeError> step = BeforeLookup();
  if (!step) return step.error();
  if (step->failure) return *step->failure;
  return AfterLookup(step->hostName, network_.Resolve(step->hostName));
}

Result<LookupStep, HostProbeError> HostProbe::BeforeLookup() {
  const Result<QByteArray, HostNetworkError> name = network_.Open();
  if (name) return LookupStep{.hostName = *name};
  if (name.error().Is(HostNetworkError::ProcessEnded)) return ProcessEnded(name.error());
  return LookupStep{.failure = HostIdentity::Failure(FailureText(name.error().code))};
}

HostIdentityResult HostProbe::AfterLookup(const QByteArray& hostName,
                                          const std::optional<std::vector<QByteArray>>& addresses) {
  // An unresolved name leaves the layer as it is: only a whole walk releases it.
  if (!addresses) return HostIdentity::Failure(HostUnresolvedText());

  HostIdentity identity;
  identity.hostName = QString::fromLocal8Bit(hostName);
  identity.addressList = AddressListOf(*addresses);

  if (Result<void, HostNetworkError> released = network_.Close(); !released) return ProcessEnded(released.error());
  return identity;
}

}  // namespace korvalin

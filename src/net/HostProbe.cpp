#include "net/HostProbe.h"

#include "net/WordBytes.h"
#include "platform/MessageBox.h"
#include "platform/Sockets.h"
#include "platform/Terminator.h"

#include <QStringList>

namespace korvalin {

namespace {

QString ApplicationTitle() {
  return QStringLiteral("Korvalin");
}

// Failure texts of the probe; none holds a ".", so the address rule sees a
// single part in each.
QString StartupFailedText() {
  return QStringLiteral("Belli Değil");
}
QString VersionTooOldText() {
  return QStringLiteral("Bellirli Değil");
}
QString HostNameUnknownText() {
  return QStringLiteral("Tesbit Edilemedi");
}
QString HostUnresolvedText() {
  return QStringLiteral("Tesbit Edilemiyor");
}

QString DottedAddress(const QByteArray& address, int length) {
  QStringList bytes;
  const qsizetype count = qMin<qsizetype>(length, address.size());
  for (qsizetype i = 0; i < count; ++i)
    bytes << QString::number(static_cast<quint8>(address.at(i)));
  return bytes.join(QLatin1Char('.'));
}

QString AddressListOf(const HostEntry& entry) {
  // A lookup that found no address gives an empty list; the caller's address
  // rule treats that like a failure text.
  QStringList addresses;
  for (const QByteArray& address : entry.h_addr_list) addresses << DottedAddress(address, entry.h_length);
  return addresses.join(QLatin1String("\r\n"));
}

}  // namespace

HostProbe::HostProbe(Sockets& sockets, MessageBox& messageBox, Terminator& terminator)
    : sockets_(sockets), messageBox_(messageBox), terminator_(terminator) {}

bool HostProbe::IsOlderThanOneOne(const SocketsStartupRecord& record) {
  const int major = LoByte(record.wVersion);
  const int minor = HiByte(record.wVersion);
  return major < 1 || (major == 1 && minor < 1);
}

Error HostProbe::EndProcess(const QString& prompt) {
  // No window of the program is shown yet, or it is about to end with the process.
  messageBox_.Show(prompt, ApplicationTitle(), nullptr);
  terminator_.Terminate();
  return Error(HostProbeError::ProcessEnded, prompt);
}

Result<void> HostProbe::CheckSocketsStartup() {
  // Without the library there is nothing to check; the probe's own start-up
  // then finds the layer unusable and says so in its result.
  if (!sockets_.IsLoaded()) return {};

  SocketsStartupRecord record;
  if (sockets_.Startup(RequestedVersion, record) != 0)
    return EndProcess(QStringLiteral("Winsock.dll is not responding."));
  if (IsOlderThanOneOne(record))
    return EndProcess(QStringLiteral("Windows Sockets version %1.%2 is not supported by winsock.dll ")
                          .arg(LoByte(record.wVersion))
                          .arg(HiByte(record.wVersion)));
  if (record.iMaxSockets < FewestSockets)
    return EndProcess(QStringLiteral("This application requires a minimum of %1 supported sockets.")
                          .arg(FewestSockets));
  return {};
}

Result<void> HostProbe::SocketsCleanup() {
  const int result = sockets_.Cleanup();
  if (result != 0) return EndProcess(QStringLiteral("Socket error %1 occurred in Cleanup ").arg(result));
  return {};
}

Result<HostIdentity> HostProbe::GetHostIdentity() {
  const Result<LookupStep> step = BeforeLookup();
  if (!step) return step.error();
  if (step->failure) return *step->failure;
  return AfterLookup(step->hostName, sockets_.GetHostByName(step->hostName));
}

Result<LookupStep> HostProbe::BeforeLookup() {
  if (Result<void> checked = CheckSocketsStartup(); !checked) return checked.error();

  // Without the library the record keeps version 0 and fails the version test.
  SocketsStartupRecord record;
  if (sockets_.IsLoaded() && sockets_.Startup(RequestedVersion, record) != 0)
    return LookupStep{.failure = HostIdentity::Failure(StartupFailedText())};
  if (IsOlderThanOneOne(record)) return LookupStep{.failure = HostIdentity::Failure(VersionTooOldText())};
  if (record.iMaxSockets < FewestSockets) return LookupStep{.failure = HostIdentity::Failure(HostNameUnknownText())};

  QByteArray buffer(HostNameRoom, '\0');
  if (sockets_.GetHostName(buffer) == Sockets::SocketError)
    return LookupStep{.failure = HostIdentity::Failure(HostNameUnknownText())};
  buffer.replace('\0', QByteArray());
  return LookupStep{.hostName = buffer};
}

Result<HostIdentity> HostProbe::AfterLookup(const QByteArray& hostName, const std::optional<HostEntry>& entry) {
  if (!entry) return HostIdentity::Failure(HostUnresolvedText());

  HostIdentity identity;
  identity.HostName = QString::fromLocal8Bit(hostName);
  identity.AddressList = AddressListOf(*entry);

  if (Result<void> released = SocketsCleanup(); !released) return released.error();
  return identity;
}

}  // namespace korvalin

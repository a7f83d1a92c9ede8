#include "platform/win/RegistryFinder.h"

#include "platform/win/FileProbe.h"

#include <QStringList>

namespace korvalin {
namespace {

// Double words are stored least significant byte first; written from the
// last byte to the first they read as the number in hexadecimal.
QString DoubleWordText(const QByteArray& bytes) {
  QString text = QStringLiteral("&h");
  for (qsizetype i = bytes.size() - 1; i >= 0; --i)
    text += QStringLiteral("%1").arg(static_cast<uint>(static_cast<quint8>(bytes[i])), 2, 16, QLatin1Char('0')).toUpper();
  return text;
}

// Text in the local 8-bit encoding, zero bytes kept as characters (a
// conversion that ends the text at the first zero would drop them).
QString LocalText(const QByteArray& bytes) {
  QStringList parts;
  for (const QByteArray& part : bytes.split('\0')) parts << QString::fromLocal8Bit(part);
  return parts.join(QChar(0));
}

}  // namespace

RegistryFinder::RegistryFinder(Registry& registry, FileProbe& files) : registry_(registry), files_(files) {}

Result<QString, KeyValueError> RegistryFinder::GetKeyValue(RegistryKey KeyRoot, const QString& KeyName,
                                                           const QString& SubKeyRef) {
  // Reading a value needs read rights only; asking for more would fail for
  // every user who may read the key but not change it.
  const Result<RegistryKey, RegistryError> key = registry_.OpenKey(KeyRoot, KeyName, 0, kKeyRead);
  if (!key) return Failure{KeyValueError::Failed, QStringLiteral("cannot open %1").arg(KeyName)};

  const Result<RegistryValue, RegistryError> read = registry_.QueryValue(*key, SubKeyRef, kValueBufferSize);
  // The value is read or not whether the key closes or not.
  static_cast<void>(registry_.CloseKey(*key));
  if (!read) return Failure{KeyValueError::Failed, QStringLiteral("cannot read %1 of %2").arg(SubKeyRef, KeyName)};
  QByteArray data = read->data;
  if (data.isEmpty()) return Failure{KeyValueError::NoData, QStringLiteral("%1 of %2 is empty").arg(SubKeyRef, KeyName)};

  // Exactly one terminating zero is dropped; a value stored without one keeps
  // its last byte, one with two keeps the second.
  if (data.back() == '\0') data.chop(1);
  if (read->type == kRegSz) return LocalText(data);
  if (read->type == kRegDword) return DoubleWordText(data);
  return QString();
}

Result<QString, SystemInfoError> RegistryFinder::Find() {
  const Result<QString, KeyValueError> path =
      GetKeyValue(kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"));
  // The program named here is the one to start, whether it starts or not.
  if (path) return *path;
  if (path.error().Is(KeyValueError::Failed)) {
    const Result<QString, KeyValueError> folder = GetKeyValue(
        kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"));
    if (folder) {
      // The separator is added even when the folder already ends in one.
      const QString program = *folder + QStringLiteral("\\MSINFO32.EXE");
      if (files_.PlainFileExists(program)) return program;
    }
  }
  return Failure{SystemInfoError::NotFound, QStringLiteral("no system-information program in the registry")};
}

std::unique_ptr<SystemInfoFinder> MakeSystemInfoFinder() {
  // The registry and the file test keep no state: one of each serves the run.
  static SystemRegistry registry;
  static LocalFileProbe files;
  return std::make_unique<RegistryFinder>(registry, files);
}

}  // namespace korvalin

#include "ui/about/SysInfoLauncher.h"

#include "platform/FileProbe.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStarter.h"

#include <QDir>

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

SysInfoLauncher::SysInfoLauncher(Registry& registry, FileProbe& files, ProcessStarter& starter,
                                 MessageBox& messages, QObject* owner)
    : registry_(registry), files_(files), starter_(starter), messages_(messages), owner_(owner) {}

KeyValueResult SysInfoLauncher::GetKeyValue(RegistryKey KeyRoot, const QString& KeyName,
                                            const QString& SubKeyRef, QString& KeyVal) {
  // Reading a value needs read rights only; asking for more would fail for
  // every user who may read the key but not change it.
  RegistryKey key = 0;
  if (registry_.OpenKey(KeyRoot, KeyName, 0, kKeyRead, key) != RegistryStatus::Success) {
    KeyVal.clear();
    return KeyValueResult::Failed;
  }

  quint32 type = 0;
  QByteArray data;
  if (registry_.QueryValue(key, SubKeyRef, type, data, kValueBufferSize) != RegistryStatus::Success) {
    KeyVal.clear();
    registry_.CloseKey(key);
    return KeyValueResult::Failed;
  }

  if (data.isEmpty()) {
    registry_.CloseKey(key);
    return KeyValueResult::NoData;
  }
  // Exactly one terminating zero is dropped; a value stored without one keeps
  // its last byte, one with two keeps the second.
  if (data.back() == '\0') data.chop(1);

  if (type == kRegSz)
    KeyVal = LocalText(data);
  else if (type == kRegDword)
    KeyVal = DoubleWordText(data);

  registry_.CloseKey(key);
  return KeyValueResult::Read;
}

void SysInfoLauncher::StartSysInfo() {
  QString path;
  switch (GetKeyValue(kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                      QStringLiteral("PATH"), path)) {
    case KeyValueResult::Read:
      // The program named here is the one to start; when it fails to start
      // the second place is not looked at.
      if (Start(path)) return;
      break;
    case KeyValueResult::NoData:
      break;
    case KeyValueResult::Failed:
      if (GetKeyValue(kLocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                      QStringLiteral("MSINFO"), path) == KeyValueResult::Read) {
        // The separator is added even when the directory already ends in one.
        const QString program = path + QDir::separator() + QStringLiteral("MSINFO32.EXE");
        if (files_.PlainFileExists(program) && Start(program)) return;
      }
      break;
  }
  messages_.Show(QStringLiteral("System Information Is Unavailable At This Time"), QStringLiteral("Korvalin"),
                 owner_);
}

bool SysInfoLauncher::Start(const QString& path) {
  return starter_.Start(path, ShowCommand::Normal);
}

}  // namespace korvalin

#pragma once

#include "platform/Registry.h"

#include <QString>

class QObject;

namespace korvalin {

class FileProbe;
class MessageBox;
class ProcessStarter;

// How a registry read ended.
enum class KeyValueResult {
  Read,    // key opened and value read
  Failed,  // key or value missing, unreadable, or too long; the text was emptied
  NoData,  // the value holds no bytes at all; the text was left untouched
};

// Finds the system-information program through two registry values and starts
// it; when none can be started the user gets one message saying so.
class SysInfoLauncher {
public:
  // `owner`: the window the launcher's message belongs to.
  SysInfoLauncher(Registry& registry, FileProbe& files, ProcessStarter& starter,
                  MessageBox& messages, QObject* owner = nullptr);

  void StartSysInfo();

  // Reads one value as text into KeyVal: text values as they are (less one
  // terminating zero), double words as "&h" and hexadecimal digits; values of
  // any other type leave KeyVal as it was and still count as read.
  KeyValueResult GetKeyValue(RegistryKey KeyRoot, const QString& KeyName, const QString& SubKeyRef,
                             QString& KeyVal);

  static constexpr qsizetype kValueBufferSize = 1024;

private:
  bool Start(const QString& path);

  Registry& registry_;
  FileProbe& files_;
  ProcessStarter& starter_;
  MessageBox& messages_;
  QObject* owner_;
};

}  // namespace korvalin

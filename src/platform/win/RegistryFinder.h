#pragma once

#include "platform/SystemInfoFinder.h"
#include "platform/win/Registry.h"

namespace korvalin {

class FileProbe;

// Why a registry value could not be read as text.
enum class KeyValueError {
  Failed,  // key or value missing, unreadable, or too long
  NoData,  // the value holds no bytes at all
};

// The system-information program as Windows names it in the local-machine
// hive: "PATH" under "SOFTWARE\Microsoft\Shared Tools\MSINFO" is the program
// itself; failing that, "MSINFO" under "SOFTWARE\Microsoft\Shared Tools
// Location" is its folder, which must hold MSINFO32.EXE as a plain file.
// A PATH that holds no bytes ends the search.
class RegistryFinder final : public SystemInfoFinder {
public:
  RegistryFinder(Registry& registry, FileProbe& files);

  Result<QString, SystemInfoError> Find() override;

  // Reads one value as text: text values as they are (less one terminating
  // zero), double words as "&h" and hexadecimal digits, values of any other
  // type as an empty text.
  Result<QString, KeyValueError> GetKeyValue(RegistryKey KeyRoot, const QString& KeyName,
                                             const QString& SubKeyRef);

  static constexpr qsizetype kValueBufferSize = 1024;

private:
  Registry& registry_;
  FileProbe& files_;
};

}  // namespace korvalin

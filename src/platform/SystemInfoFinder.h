#pragma once

#include "common/Result.h"

#include <QString>

#include <memory>

namespace korvalin {

enum class SystemInfoError { NotFound };

// Finds the operating system's system-information program.
class SystemInfoFinder {
public:
  virtual ~SystemInfoFinder() = default;
  // The command text that starts the program, or NotFound. Asked afresh on
  // every call: a program installed meanwhile is found.
  virtual Result<QString, SystemInfoError> Find() = 0;
};

// This platform's: on Windows the program the registry names, elsewhere the
// first of the desktop's own system-information programs that is installed.
std::unique_ptr<SystemInfoFinder> MakeSystemInfoFinder();

}  // namespace korvalin

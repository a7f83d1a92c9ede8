#pragma once

#include "platform/SystemInfoFinder.h"

#include <QStringList>

namespace korvalin {

// The first program of a list that is installed on the search path.
class KnownProgramFinder final : public SystemInfoFinder {
public:
  // programs: names looked for, in order; searchPaths: directories to look
  // in, the process's PATH when empty.
  explicit KnownProgramFinder(QStringList programs = SystemInfoPrograms(), QStringList searchPaths = {});

  // hardinfo2, hardinfo, kinfocenter, gnome-system-monitor: dedicated
  // hardware/system reports first, then a general system monitor.
  static QStringList SystemInfoPrograms();

  Result<QString, SystemInfoError> Find() override;

private:
  QStringList programs_;
  QStringList searchPaths_;
};

}  // namespace korvalin

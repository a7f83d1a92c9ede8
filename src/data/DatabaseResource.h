#pragma once

#include <QByteArray>

namespace korvalin {

// The allocation database embedded in the executable (resource CUSTOM 101),
// as the bytes of a SQLite database. Empty if the resource is missing.
QByteArray LoadDatabaseResource();

}  // namespace korvalin

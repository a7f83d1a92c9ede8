#pragma once

#include <QByteArray>

namespace korvalin {

// The allocation data file embedded in the executable, as its UTF-8 text
// (the CSV the database is built from). Empty if the resource is missing.
QByteArray LoadAllocationText();

}  // namespace korvalin

#pragma once

#include <QString>

namespace korvalin {

// A short Turkish phrase for a C library error number (errno), e.g. "aygıtta yer
// kalmadı" for ENOSPC; numbers without a phrase of their own are named by
// their number.
QString SystemErrorText(int errorNumber);

}  // namespace korvalin

#pragma once

#include <QString>

namespace korvalin {

// "Versiyon 4.00" for 4.0.0: major, ".", minor, then the revision with nothing
// between minor and revision.
QString VersionText(int major, int minor, int revision);

// The number of that text alone, "4.00", for texts in other languages.
QString ShownVersionNumber(int major, int minor, int revision);
QString ShownVersionNumber();

// The version text of this build, from the project version.
QString VersionText();

// The version number of this build as packages write it: "4.0.0".
QString VersionNumber();

}  // namespace korvalin

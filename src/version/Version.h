#pragma once

#include "i18n/Language.h"

#include <QString>

#include <string>
#include <string_view>

namespace korvalin {

// "Versiyon 4.00" for 4.0.0: major, ".", minor, then the revision with nothing
// between minor and revision (in Turkish, as written).
QString VersionText(int major, int minor, int revision);

// The number of that text alone, "4.00", for texts in other languages.
QString ShownVersionNumber(int major, int minor, int revision);
QString ShownVersionNumber();

// The version text of this build, from the project version, in the language
// whose catalogue is in effect ("Version 4.00" in English), or in `language`.
QString VersionText();
QString VersionText(Language language);

// What a program's --version prints, in the language in effect:
// "korvalin-sorgu 4.0.0 (Versiyon 4.00), tablo tarihi 04.04.2012\n".
std::string VersionLine(std::string_view program);

// The version number of this build as packages write it: "4.0.0".
QString VersionNumber();

}  // namespace korvalin

#pragma once

#include <QString>
#include <QStringView>

#include <string_view>

namespace korvalin {

// The provinces of Turkey by plate code, 01 to 81. Codes 01-67 follow the
// alphabetical order of 1962 (hence 33 MERSİN, once İçel; 46 KAHRAMANMARAŞ,
// once Maraş; 63 ŞANLIURFA, once Urfa), 68-81 the order in which the later
// provinces were founded. Names are the official ones, upper-cased the
// Turkish way as the window shows names.
inline constexpr int kIstanbulCode = 34;
inline constexpr int kProvinceCount = 81;

// The name of province `code` ("ANKARA" for 6), or an empty string for a
// number that is no province (0, 82 and up, negatives).
QString ProvinceName(int code);

// The province code that `compact` (a plate with its blanks removed) begins
// with: its first two characters when they are the digits of 01 to 81,
// otherwise 0.
int ProvinceCode(QStringView compact);
int ProvinceCode(std::string_view compact);  // the same for UTF-8 bytes

}  // namespace korvalin

#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace korvalin::test {

// A readable, stable GoogleTest name for a parameterised case made from its
// text: letters and digits stay, a blank or other sign becomes "_", and a
// byte outside ASCII is written in hex ("Ç" -> "C387").
inline std::string CaseName(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (const char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
      name.push_back(ch);
    else if (c >= 0x80)
      name.append({kHex[c >> 4], kHex[c & 15]});
    else
      name.push_back('_');
  }
  return name.empty() ? std::string("empty") : name;
}

inline std::string CaseName(const QString& text) {
  return CaseName(text.toStdString());
}

}  // namespace korvalin::test

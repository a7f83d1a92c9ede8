#pragma once

#include <string_view>

namespace korvalin {

// The program's icon as /favicon.ico: a Windows icon file that holds the
// 32×32 picture as PNG, as browsers and Windows read it.
std::string_view FaviconIco();

}  // namespace korvalin

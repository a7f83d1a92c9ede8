#pragma once

#include <string_view>

namespace korvalin {

// The API described as an OpenAPI 3.1 document (JSON).
std::string_view OpenApiDocument();

}  // namespace korvalin

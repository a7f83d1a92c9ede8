#pragma once

#include "i18n/Language.h"

#include <string_view>

namespace korvalin {

// The API described as an OpenAPI 3.1 document (JSON), its texts in
// `language`: the Turkish document carries them in Turkish and English
// together, as it always has; the English one in English alone. Both have
// the same structure, operations, schemas and examples.
std::string_view OpenApiDocument(Language language = Language::Turkish);

}  // namespace korvalin

#pragma once

#include <string>
#include <string_view>

namespace korvalin {

// A file the server carries inside the program: the page's files (web/) and
// the API document's hand-written parts (openapi/), written beside this
// source and embedded as Qt resources, on every platform alike. `name` as
// in the tree below src/server: "web/stil.css". A file that is not there is
// a fault of the build, and ends the program with its name.
std::string EmbeddedFile(std::string_view name);

}  // namespace korvalin

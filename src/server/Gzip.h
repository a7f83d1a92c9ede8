#pragma once

#include <string>
#include <string_view>

namespace korvalin {

// `data` as a gzip member (RFC 1952), for Content-Encoding: gzip.
std::string Gzip(std::string_view data);

}  // namespace korvalin

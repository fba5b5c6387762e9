#pragma once

#include <string>
#include <string_view>

namespace plat {

// SHA-256 of a byte string, as 64 lower-case hex digits.
std::string sha256Hex(std::string_view bytes);

}  // namespace plat

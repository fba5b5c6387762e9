#pragma once

#include <optional>
#include <string_view>

#include "platform/display/Names.h"

namespace shell {

using plat::numberAfter;

// The number after `prefix`, only for level numbers 1..24 ("timeCount24" -> 24, "timeCount25"
// -> nothing).
std::optional<int> levelAfter(std::string_view name, std::string_view prefix);

}  // namespace shell

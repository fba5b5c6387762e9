#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The number after `prefix` in an instance or member name ("hit12" after "hit" is 12). Only a
// plain member of a numbered family counts: the rest must be 1 to 9 decimal digits without a
// leading zero ("hit07", "hit0", "hit", "hit1a" give nothing).
std::optional<int> numberAfter(std::string_view name, std::string_view prefix);

// The prefix followed by the number: the name of one member of a numbered family ("pos7").
std::string numbered(std::string_view prefix, int n);

}  // namespace plat

#pragma once

#include <optional>
#include <string_view>

namespace shell {

// The number that follows `prefix` in an instance or member name ("levl7" -> 7), when the
// rest is plain decimal digits without a leading zero.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix);

// The same, only for level numbers 1..24 ("timeCount24" -> 24, "timeCount25" -> nothing).
std::optional<int> levelAfter(std::string_view name, std::string_view prefix);

}  // namespace shell

/*
 * Limits a parsed number to 1 to 24, so callers can index per-level tables.
 */
#include "shell/Names.h"

namespace shell {

std::optional<int> levelAfter(std::string_view name, std::string_view prefix) {
    auto n = numberAfter(name, prefix);
    if (!n || *n < 1 || *n > 24) return std::nullopt;
    return n;
}

}  // namespace shell

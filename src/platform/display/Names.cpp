/*
 * Splits and joins names made of a prefix and a number.
 */
#include "platform/display/Names.h"

namespace plat {

std::optional<int> numberAfter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return std::nullopt;
    std::string_view digits = name.substr(prefix.size());
    // The size test above leaves at least one character for front(), and nine digits at most keep
    // v within a 32-bit int.
    if (digits.size() > 9 || digits.front() == '0') return std::nullopt;
    int v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

}  // namespace plat

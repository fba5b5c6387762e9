#pragma once

#include <charconv>
#include <optional>
#include <string>

namespace app {

// A whole number of the command line or a script: digits only, no sign.
template <class T>
bool parseWhole(const std::string& s, T& out) {
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

// A number written whole (the text must be a number and nothing else).
std::optional<double> parseNumber(const std::string& s);

// As a person writes it: 50 for 50.0, 0.3 for 0.30000000000000004.
std::string formatNumber(double v);

// Numbers compare as numbers, with room for the rounding of sums of fractions.
bool sameNumber(double a, double b);

}  // namespace app

/*
 * Reads, prints and compares script numbers; a finite value printed by formatNumber() reads back
 * equal under sameNumber().
 */
#include "app/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace app {

std::optional<double> parseNumber(const std::string& s) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;  // from_chars takes no plus sign
    double v = 0;
    auto [p, ec] = std::from_chars(b, e, v);
    if (b == e || ec != std::errc{} || p != e) return std::nullopt;
    return v;
}

std::string formatNumber(double v) {
    if (v == 0) return "0";  // no "-0"
    char buf[32];
    if (std::isfinite(v) && std::floor(v) == v && std::fabs(v) < 1e15)
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else
        std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// The tolerance is absolute up to 1 and grows with the larger value beyond: 1e-9 near 0, 1e-6 near
// 1000.
bool sameNumber(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

}  // namespace app

/*
 * Text settings in one map, where an override replaces only a key already there; numbers are
 * parsed at each read, so a malformed one surfaces as the caller's fallback.
 */
#include "platform/services/Settings.h"

#include <charconv>

namespace plat {

bool Settings::override(const std::string& key, std::string value) {
    auto it = values_.find(key);
    if (it == values_.end()) return false;
    it->second = std::move(value);
    return true;
}

std::string Settings::get(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string{} : it->second;
}

long Settings::getInt(const std::string& key, long fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string& s = it->second;
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number in range: "12" gives 12, but "12ms", " 12" and "+12" give
    // the fallback.
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return fallback;
    return v;
}

}  // namespace plat

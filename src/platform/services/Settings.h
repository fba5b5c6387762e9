#pragma once

#include <map>
#include <optional>
#include <string>

namespace plat {

// Build settings (addresses, advert units, level server and digests). The game registers the
// defaults; `--set KEY=VALUE` overrides a known key for one run.
class Settings {
public:
    void define(const std::string& key, std::string defaultValue) { values_[key] = std::move(defaultValue); }
    bool known(const std::string& key) const { return values_.count(key) > 0; }
    // Overrides a known key; false for an unknown one.
    bool override(const std::string& key, std::string value);
    std::string get(const std::string& key) const;
    long getInt(const std::string& key, long fallback) const;
    const std::map<std::string, std::string>& all() const { return values_; }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace plat

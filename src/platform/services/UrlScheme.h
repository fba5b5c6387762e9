#pragma once

#include <string>

namespace plat {

// The scheme of a URL in lower case ("http" for "HTTP://host/"), empty when it has none.
std::string urlScheme(const std::string& url);
// True for http and https addresses, the only kinds the app fetches or opens.
inline bool isWebUrl(const std::string& url) {
    auto s = urlScheme(url);
    return s == "http" || s == "https";
}

}  // namespace plat

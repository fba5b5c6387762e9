/*
 * Lower-cases the text before the first "://", or gives an empty string once a character breaks
 * the scheme rules.
 */
#include "platform/services/UrlScheme.h"

#include <cctype>

namespace plat {

std::string urlScheme(const std::string& url) {
    auto colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        scheme += static_cast<char>(std::tolower(c));
    }
    return scheme;
}

}  // namespace plat

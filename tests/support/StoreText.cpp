/*
 * Builds JSON text of an exact length by adding equal entries and letting the last one absorb the
 * remainder.
 */
#include "support/StoreText.h"

#include <cstdio>

namespace testsupport {

std::string storeTextOf(std::size_t bytes, std::size_t width, const std::string& head) {
    std::string text = "{" + head;
    int n = 0;
    auto add = [&](std::size_t w) {
        char key[16];
        std::snprintf(key, sizeof key, "k%07d", n++);
        if (text.size() > 1 && text.back() != ',') text += ",";
        text += "\"" + std::string(key) + "\":\"" + std::string(w, 'x') + "\"";
    };
    const std::size_t overhead = 14;  // ,"k0000000":""
    while (bytes - 1 - text.size() >= 2 * (width + overhead)) add(width);
    add(bytes - 1 - text.size() - overhead + (text.size() > 1 && text.back() != ',' ? 0 : 1));
    return text + "}";
}

}  // namespace testsupport

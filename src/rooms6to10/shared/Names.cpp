/*
 * Reads and builds instance names made of a prefix and a number, and follows dotted paths such as
 * "invent.obj3" one child at a time.
 */
#include "rooms6to10/shared/Names.h"

#include <charconv>

#include "platform/display/DisplayObject.h"

namespace rooms6to10 {

int numberAfter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
    auto digits = name.substr(prefix.size());
    int n = 0;
    auto [end, err] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Text after the digits rejects the whole name: "nce12b" after "nce" gives 0, not 12.
    if (err != std::errc{} || end != digits.data() + digits.size()) return 0;
    return n;
}

std::string numbered(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }

// An empty path returns `from` itself; a missing child ends the walk with null.
plat::DisplayObject* findPath(const plat::DisplayObject& from, std::string_view path) {
    const plat::DisplayObject* at = &from;
    while (at && !path.empty()) {
        auto dot = path.find('.');
        at = at->child(std::string(path.substr(0, dot)));
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return const_cast<plat::DisplayObject*>(at);
}

}  // namespace rooms6to10

#pragma once

#include <string>
#include <string_view>

namespace plat {
class DisplayObject;
}

namespace rooms6to10 {

// The number after `prefix` in an instance name ("nce12" after "nce" is 12); 0 when the rest
// is not a number.
int numberAfter(std::string_view name, std::string_view prefix);
std::string numbered(std::string_view prefix, int n);
plat::DisplayObject* findPath(const plat::DisplayObject& from, std::string_view path);

}  // namespace rooms6to10

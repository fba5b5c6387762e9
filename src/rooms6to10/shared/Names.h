#pragma once

#include <string_view>

#include "platform/display/Names.h"

namespace rooms6to10 {

using plat::numbered;

// The number after `prefix` in an instance name ("nce12" after "nce" is 12); 0 for a name that
// is not a member of that family.
inline int numberAfter(std::string_view name, std::string_view prefix) {
    return plat::numberAfter(name, prefix).value_or(0);
}

}  // namespace rooms6to10

#pragma once

namespace plat {
class Registry;
}

#include <vector>

#include "rooms6to10/shared/Props69.h"

namespace rooms6to10 {
const std::vector<Prop69Class>& sharedProps();
// Registers the prop classes shared by the rooms of levels 6 to 9.
void registerSharedProps(plat::Registry& registry);
}  // namespace rooms6to10

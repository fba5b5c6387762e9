#pragma once

namespace plat {
class Registry;
}

namespace rooms6to10 {
// Registers the prop classes shared by the rooms of levels 6 to 9.
void registerSharedProps(plat::Registry& registry);
}  // namespace rooms6to10

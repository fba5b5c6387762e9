#pragma once

namespace plat {
class Registry;
}

namespace rooms6to10 {
// Registers the room classes of levels 6 to 10, their props and puzzles.
void registerClasses(plat::Registry& registry);
}  // namespace rooms6to10

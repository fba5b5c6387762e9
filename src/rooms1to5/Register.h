#pragma once

namespace plat {
class Registry;
}

namespace rooms1to5 {
// Registers the room classes of levels 1 to 5, their props and puzzles.
void registerClasses(plat::Registry& registry);
}  // namespace rooms1to5

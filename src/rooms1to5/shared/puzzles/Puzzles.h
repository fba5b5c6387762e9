#pragma once

namespace plat {
class Registry;
}

namespace rooms1to5 {
// Registers the dial locks, the lamp panel and the tile swaps of levels 2 to 5 by class name.
void registerPuzzles(plat::Registry& registry);
}  // namespace rooms1to5

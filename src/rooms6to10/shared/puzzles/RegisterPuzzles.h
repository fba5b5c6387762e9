#pragma once

namespace plat {
class Registry;
}

namespace rooms6to10 {

// Registers every puzzle of levels 6 to 9 under its class name.
void registerPuzzles(plat::Registry& registry);

}  // namespace rooms6to10

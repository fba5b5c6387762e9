#pragma once

namespace plat {
class Registry;
}

namespace rooms1to5 {

// Registers the scripted props of level 1 under their class names.
void registerLevel1Props(plat::Registry& registry);

}  // namespace rooms1to5

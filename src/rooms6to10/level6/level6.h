#pragma once

#include <vector>

#include "rooms6to10/shared/Props69.h"
#include "rooms6to10/shared/Room69.h"

namespace plat {
class Registry;
}

namespace rooms6to10 {

// The room of level 6: 25 views, fourteen items (item 8 of four pieces), seven zoom panels,
// seven puzzles and the door that item 12 opens.
class level6 : public Room69 {
public:
    explicit level6(plat::Platform& platform);
};

const RoomDef& level6Def();
const std::vector<Prop69Class>& level6Props();
// Registers level 6 and the props of its views and panels.
void registerLevel6(plat::Registry& registry);

}  // namespace rooms6to10

#pragma once

#include <vector>

#include "rooms6to10/shared/Props69.h"
#include "rooms6to10/shared/Room69.h"

namespace plat {
class Registry;
}

namespace rooms6to10 {

// The room of level 7: 22 views, ten items (there is no item 2), seven zoom panels, seven
// puzzles and the door that item 11 opens.
class level7 : public Room69 {
public:
    explicit level7(plat::Platform& platform);
};

const RoomDef& level7Def();
const std::vector<Prop69Class>& level7Props();
// Registers level 7 and the props of its views and panels.
void registerLevel7(plat::Registry& registry);

}  // namespace rooms6to10

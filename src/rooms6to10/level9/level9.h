#pragma once

#include <vector>

#include "rooms6to10/shared/Props69.h"
#include "rooms6to10/shared/Room69.h"

namespace plat {
class Registry;
}

namespace rooms6to10 {

// The room of level 9: 21 views, ten items (item 1 of three pieces), three zoom panels, five
// puzzles, the hot-spot sequence, and a window exit that stands open from the start.
class level9 : public Room69 {
public:
    explicit level9(plat::Platform& platform);
};

const RoomDef& level9Def();
const std::vector<Prop69Class>& level9Props();
// Registers level 9 and the props of its views and panels.
void registerLevel9(plat::Registry& registry);

}  // namespace rooms6to10

#pragma once

#include <vector>

#include "rooms6to10/shared/Props69.h"
#include "rooms6to10/shared/Room69.h"

namespace plat {
class Registry;
}

namespace rooms6to10 {

// The room of level 8: 20 views, eleven items, five zoom panels (the book's is a prop of its
// own), three puzzles and the exit door whose inner clip ends the level.
class level8 : public Room69 {
public:
    explicit level8(plat::Platform& platform);
};

const RoomDef& level8Def();
const std::vector<Prop69Class>& level8Props();
// Registers level 8 and the props of its views and panels.
void registerLevel8(plat::Registry& registry);

}  // namespace rooms6to10

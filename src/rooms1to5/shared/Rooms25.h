#pragma once

// The rooms of levels 2 to 5 and their props, as the class registry takes them.

#include <vector>

#include "rooms1to5/shared/RoomProps.h"
#include "rooms1to5/shared/RoomTable.h"

namespace plat {
class Registry;
}

namespace rooms1to5 {

const RoomTable& level2Table();
const std::vector<Prop25Script>& level2Props();
const RoomTable& level3Table();
const std::vector<Prop25Script>& level3Props();
const RoomTable& level4Table();
const std::vector<Prop25Script>& level4Props();
const RoomTable& level5Table();
const std::vector<Prop25Script>& level5Props();
const std::vector<Prop25Script>& sharedHolders();

// Registers the rooms `level2`.. and their props.
void registerRooms25(plat::Registry& registry);

}  // namespace rooms1to5

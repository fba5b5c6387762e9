/*
 * Registers the rooms of levels 2 to 5 and their props, one table-driven Room25 class serving all
 * four, with the shared holders added once at the end.
 */
#include "platform/layout/Library.h"
#include "rooms1to5/shared/Room25.h"
#include "rooms1to5/shared/Rooms25.h"

namespace rooms1to5 {

void registerRooms25(plat::Registry& registry) {
    struct Entry {
        const char* name;
        const RoomTable& (*table)();
        const std::vector<Prop25Script>& (*props)();
    };
    const Entry rooms[] = {
        {"level2", level2Table, level2Props},
        {"level3", level3Table, level3Props},
        {"level4", level4Table, level4Props},
        {"level5", level5Table, level5Props},
    };
    for (const auto& r : rooms) {
        // Checked first, so a table with an unanswered handler throws before its room is
        // registered.
        Room25::checkHandlers(r.table(), r.name);
        registry.add(r.name, [t = r.table](plat::Platform& p) { return std::make_shared<Room25>(p, t()); });
        registerProps25(registry, r.props());
    }
    registerProps25(registry, sharedHolders());
}

}  // namespace rooms1to5

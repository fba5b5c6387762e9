/*
 * Fills the registry with a maker for each class name, so that display objects can later be
 * created from a name alone. The room class, its locks and item carriers are added here; three
 * more register functions add the rest.
 */
#include "rooms1to5/Register.h"

#include "platform/layout/Library.h"
#include "rooms1to5/level1/DialLocks.h"
#include "rooms1to5/level1/ItemCarrier.h"
#include "rooms1to5/level1/Props.h"
#include "rooms1to5/level1/level1.h"
#include "rooms1to5/outside/OutsidePuzzle.h"
#include "rooms1to5/shared/Rooms25.h"
#include "rooms1to5/shared/puzzles/Puzzles.h"

namespace rooms1to5 {

using plat::numbered;

void registerClasses(plat::Registry& registry) {
    registry.add<level1>("level1");
    registerLevel1Props(registry);
    registry.add("vdvxfc_3470", [](plat::Platform& p) { return std::make_shared<ColourDials>(p, true); });
    registry.add("iucopy_3511", [](plat::Platform& p) { return std::make_shared<ColourDials>(p, false); });
    registry.add<PanelLock>("dsfgsdsdfgsddgfg_3376");
    // Each maker keeps its own copy of n, so "sobj7" yields a carrier for item 7.
    for (int n = 1; n <= kItems; ++n)
        registry.add(numbered("sobj", n), [n](plat::Platform& p) { return std::make_shared<ItemCarrier>(p, n); });
    registerOutsidePuzzles(registry);
    registerPuzzles(registry);
    registerRooms25(registry);
}

}  // namespace rooms1to5

/*
 * Adds a factory under each puzzle's class name, so that a lock or a swap is built with its own
 * table row.
 */
#include "platform/layout/Library.h"
#include "rooms1to5/shared/puzzles/DialLock.h"
#include "rooms1to5/shared/puzzles/LampOrder.h"
#include "rooms1to5/shared/puzzles/Puzzles.h"
#include "rooms1to5/shared/puzzles/TileSwap.h"

namespace rooms1to5 {

void registerPuzzles(plat::Registry& registry) {
    // The factories hold references to rows of constant static tables, so the rows do not move.
    for (const DialRow& row : dialRows())
        registry.add(row.className, [&row](plat::Platform& p) { return std::make_shared<DialLock>(p, row); });
    registry.add<LampOrder>(kLampRow.className);
    for (const TileRow& row : tileRows())
        registry.add(row.className, [&row](plat::Platform& p) { return std::make_shared<TileSwap>(p, row); });
}

}  // namespace rooms1to5

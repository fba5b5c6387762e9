/*
 * Binds each puzzle name to a factory that builds the matching class from its constant set. Call
 * it after program start-up has finished: the tables are namespace-level vectors in other source
 * files, and an earlier call could find them not yet built.
 */
#include "rooms6to10/shared/puzzles/RegisterPuzzles.h"

#include <memory>

#include "platform/layout/Library.h"
#include "rooms6to10/shared/puzzles/DialLock.h"
#include "rooms6to10/shared/puzzles/PressPuzzle.h"
#include "rooms6to10/shared/puzzles/SlidingTiles.h"
#include "rooms6to10/shared/puzzles/TileSwap.h"

namespace rooms6to10 {

namespace {

// Each constant set becomes the class of its name; the set outlives every registry.
template <class Family, class Set>
void addSets(plat::Registry& registry, std::span<const Set> sets, const char* Set::*name) {
    // The lambda keeps a reference into the table. Looping by value would leave it pointing at a
    // dead copy.
    for (const Set& set : sets)
        registry.add(set.*name, [&set](plat::Platform& p) { return std::make_shared<Family>(p, set); });
}

}  // namespace

void registerPuzzles(plat::Registry& registry) {
    addSets<DialLock>(registry, DialLock::sets(), &DialSet::name);
    addSets<PressPuzzle>(registry, PressPuzzle::sets(), &PressSet::name);
    addSets<TileSwap>(registry, TileSwap::sets(), &BoardSet::name);
    // The name sits one level down, in board, where addSets' member pointer cannot reach.
    for (const SlideSet& set : SlidingTiles::sets())
        registry.add(set.board.name, [&set](plat::Platform& p) { return std::make_shared<SlidingTiles>(p, set); });
}

}  // namespace rooms6to10

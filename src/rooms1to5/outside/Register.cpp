/*
 * Lets the registry build each puzzle from its class name.
 */
#include "platform/layout/Library.h"
#include "rooms1to5/outside/PuzzleSwap.h"
#include "rooms1to5/outside/WheelLock.h"
#include "rooms1to5/outside/clockfn.h"
#include "rooms1to5/outside/puzz3.h"
#include "rooms1to5/outside/puzzleiswap.h"

namespace rooms1to5 {

void registerOutsidePuzzles(plat::Registry& registry) {
    registry.add<PuzzleSwap>("PuzzleSwap");
    registry.add<clockfn>("clockfn");
    registry.add<puzz3>("puzz3");
    registry.add<puzzleiswap>("puzzleiswap");
    // Both locks share one class. The lambda copies the pointer, and the lock keeps a reference to
    // the row, so rows must outlive the locks.
    for (const WheelRow* row : {&kLev5Puz31, &kLev5Puzz2})
        registry.add(row->className, [row](plat::Platform& p) { return std::make_shared<WheelLock>(p, *row); });
}

}  // namespace rooms1to5

/*
 * Stops the board on every frame; the script for frame 2 also calls the room when one is found.
 */
#include "rooms1to5/outside/PuzzleSwap.h"

namespace rooms1to5 {

PuzzleSwap::PuzzleSwap(plat::Platform& platform) : OutsidePuzzle(platform, "PuzzleSwap") {
    for (int f = 1; f <= kFrames; ++f) addFrameScript(f, [this] { stop(); });
    addFrameScript(2, [this] {
        stop();
        if (auto* r = room()) r->boardcallFun();
    });
}

}  // namespace rooms1to5

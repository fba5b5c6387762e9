#pragma once

#include "rooms1to5/outside/OutsidePuzzle.h"

namespace rooms1to5 {

// A board of seven frames, each of which stops; every showing of frame 2 calls the room's
// `boardcallFun`. What moves it from frame to frame lies outside the class.
class PuzzleSwap : public OutsidePuzzle {
public:
    static constexpr int kFrames = 7;
    explicit PuzzleSwap(plat::Platform& platform);
};

}  // namespace rooms1to5

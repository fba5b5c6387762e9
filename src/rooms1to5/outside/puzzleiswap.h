#pragma once

#include <vector>

#include "rooms1to5/outside/OutsidePuzzle.h"

namespace rooms1to5 {

// Nine tiles dealt in a random order, put back in order by swapping pairs: a first press
// chooses a tile, a second exchanges the two tiles' frames.
class puzzleiswap : public OutsidePuzzle {
public:
    static constexpr int kTiles = 9;
    explicit puzzleiswap(plat::Platform& platform);

    std::vector<int> genarr;  // the dealt order, tile k on genarr[k - 1]
    bool count = false;       // a first tile is chosen
    int st = 0;               // that tile's number
    int cf1 = 0;              // that tile's frame
    int cf = 0;               // the frame of the tile pressed last

    void deal();
    void tilefun(plat::Event& e);

private:
    plat::Timeline* tile(int k) const;
};

}  // namespace rooms1to5

#pragma once

#include <span>
#include <vector>

#include "platform/display/Timeline.h"
#include "rooms1to5/shared/puzzles/Solve.h"

namespace rooms1to5 {

// One tile swap of levels 4 and 5.
struct TileRow {
    const char* className;
    int tiles;                  // N: tiles s1..sN of N frames each
    std::vector<int> objArray;  // the start order: tile k shows objArray[k - 1]
    SolveAction solve;
};

std::span<const TileRow> tileRows();

// Tiles in a fixed scrambled order, armed from creation: a first press remembers a tile, a
// second exchanges the two tiles' frames; solved at the press after which tile k shows k.
// It has no gate and no lock.
class TileSwap : public plat::Timeline {
public:
    TileSwap(plat::Platform& platform, const TileRow& row);
    const TileRow& row() const { return row_; }

    std::vector<int> all;  // the solved order, one-based: entry 0 is unused
    int cout = 0;          // the scan's run counter
    int cc = 0;            // presses since the last exchange
    int st = 0, cm1 = 0;   // number and frame of the first tile of the pair
    int str = 0, s = 0;    // number and frame of the tile pressed last

    void clik_fun(plat::Event& e);

private:
    const TileRow& row_;
};

}  // namespace rooms1to5

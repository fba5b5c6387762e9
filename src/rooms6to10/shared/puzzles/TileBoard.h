#pragma once

#include <vector>

#include "rooms6to10/shared/puzzles/Puzzle69.h"

namespace rooms6to10 {

// One board of tiles s1..sN, a tile's frame being its picture.
struct BoardSet {
    const char* name;
    int tiles;
    std::vector<int> start;   // frames of s1.. at creation; empty: drawn at arming
    std::vector<int> solved;  // frames from index 1 (index 0 unused); later tiles are free
    const char* gate;         // null: none
    Solve solve;
};

// What the sliding and the swapping tiles share: the two-press move and the solved test.
class TileBoard : public Puzzle69 {
public:
    TileBoard(plat::Platform& platform, const BoardSet& set);

    void buttonfunc();
    void success();

    bool count = false;       // a first tile is chosen
    int st = 0;               // the first tile
    int cf1 = 0;              // its frame when chosen
    int cf = 0;               // the frame of the tile pressed last
    std::vector<int> genarr;  // the drawn start order, from index 0

protected:
    virtual void click_fun(plat::Event& e) = 0;
    // The second press of a move: the first tile takes `cf`, tile k takes `cf1`.
    void trade(int k);
    const BoardSet& set_;
};

}  // namespace rooms6to10

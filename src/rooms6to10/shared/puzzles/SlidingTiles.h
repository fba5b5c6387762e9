#pragma once

#include <span>

#include "rooms6to10/shared/puzzles/TileBoard.h"

namespace rooms6to10 {

// A board whose tiles slide into an empty neighbouring cell (frame 1 is the empty cell).
struct SlideSet {
    BoardSet board;
    std::vector<std::vector<int>> a;  // the cells a tile of cell k may move into, from index 1
};

class SlidingTiles : public TileBoard {
public:
    SlidingTiles(plat::Platform& platform, const SlideSet& set);
    static std::span<const SlideSet> sets();

    std::vector<std::vector<int>> a;

protected:
    void click_fun(plat::Event& e) override;
};

}  // namespace rooms6to10

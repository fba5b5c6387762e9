#pragma once

#include <span>

#include "rooms6to10/shared/puzzles/TileBoard.h"

namespace rooms6to10 {

// A board where any two tiles trade pictures; the first one pressed glows until the second.
class TileSwap : public TileBoard {
public:
    TileSwap(plat::Platform& platform, const BoardSet& set);
    static std::span<const BoardSet> sets();

protected:
    void click_fun(plat::Event& e) override;
};

}  // namespace rooms6to10

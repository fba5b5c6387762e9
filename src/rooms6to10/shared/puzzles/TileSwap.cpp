#include "rooms6to10/shared/puzzles/TileSwap.h"

namespace rooms6to10 {

namespace {

const std::vector<BoardSet> kSets = {
    {"mapswap", 12, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "oor", {"fms", 3, "s15"}},
    // s17 keeps its frame: off. Six lamps are on, so with s1..s6 on the rest are off.
    {"clickpzl",
     17,
     {1, 1, 1, 1, 1, 2, 1, 1, 2, 2, 1, 2, 1, 1, 2, 2},
     {0, 2, 2, 2, 2, 2, 2},
     "ee",
     {"aal", 2, nullptr, "panel1_mc.blkbx"}},
};

}  // namespace

std::span<const BoardSet> TileSwap::sets() { return kSets; }

TileSwap::TileSwap(plat::Platform& platform, const BoardSet& set) : TileBoard(platform, set) {}

void TileSwap::click_fun(plat::Event& e) {
    int k = pressed(e, "s");
    auto* tile = piece("s", k);
    if (!tile) return;
    cf = tile->currentFrame();
    tile->setGlow(selectionGlow());
    if (!count) {
        st = k;
        cf1 = cf;
        count = true;
        return;
    }
    for (int n = 1; n <= set_.tiles; ++n)
        if (auto* t = piece("s", n)) t->setGlow(std::nullopt);
    count = false;
    trade(k);
}

}  // namespace rooms6to10

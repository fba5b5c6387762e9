/*
 * Moves tiles in two presses: the first picks a cell, the second must hit an empty cell listed as
 * its neighbour. A legal move goes to TileBoard's trade, which swaps the frames and tests for the
 * solution.
 */
#include "rooms6to10/shared/puzzles/SlidingTiles.h"

#include <algorithm>

namespace rooms6to10 {

namespace {

constexpr int kEmpty = 1;

const std::vector<SlideSet> kSets = {
    {{"frk", 10, {}, {0, 2, 3, 4, 5, 6, 7, 1, 8, 9, 10}, nullptr, {"fm", 0, "s18"}},
     {{},
      {2, 4},
      {1, 3, 5},
      {6, 2, 7},
      {1, 5, 8},
      {4, 2, 6, 9},
      {3, 5, 7, 10},
      {3, 6, 10},
      {4, 9},
      {8, 5, 10},
      {9, 6, 7}}},
    {{"pnkbox", 8, {4, 5, 2, 3, 1, 1, 1, 1}, {0, 3, 4, 5, 2}, "kr", {"fms", 5, nullptr, "panel5_mc.obj5"}},
     {{}, {5, 6, 3}, {6, 7, 4}, {1, 7, 8}, {5, 8, 2}, {4, 1}, {1, 2}, {3, 2}, {3, 4}}},
    {{"colorswap", 8, {4, 3, 2, 8, 5, 6, 7, 1}, {0, 6, 7, 3, 2, 8, 5, 4, 1}, "hhg", {"asko", 1, "s4"}},
     {{}, {2, 5}, {3, 1, 4, 5}, {2, 4}, {3, 8, 2, 7}, {1, 6, 2, 7}, {5, 7}, {6, 8, 4, 5}, {4, 7}}},
};

}  // namespace

std::span<const SlideSet> SlidingTiles::sets() { return kSets; }

SlidingTiles::SlidingTiles(plat::Platform& platform, const SlideSet& set) : TileBoard(platform, set.board), a(set.a) {}

void SlidingTiles::click_fun(plat::Event& e) {
    int k = pressed(e, "s");
    // This bound also covers a[st] below, since st is only ever set from a k that passed it.
    if (k < 1 || k >= static_cast<int>(a.size())) return;
    cf = frameOf("s", k);
    if (!count) {
        st = k;
        cf1 = cf;
        count = true;
        return;
    }
    // Cleared before the test, so a refused second press drops the choice and does not become a
    // new first press.
    count = false;
    const auto& next = a[st];
    // In colorswap, cell 7 showing 7 and then empty cell 8 end as 1 and 7.
    if (cf == kEmpty && std::find(next.begin(), next.end(), k) != next.end()) trade(k);
}

}  // namespace rooms6to10

// Sliding and swapping tiles of levels 6 to 9.
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzles69_fixture.h"
#include "rooms6to10/shared/puzzles/SlidingTiles.h"
#include "rooms6to10/shared/puzzles/TileSwap.h"

namespace {

using puzzles69::PuzzleRoom;
using rooms6to10::SlidingTiles;
using rooms6to10::TileBoard;
using rooms6to10::TileSwap;

// Entry k - 1 of the result is the frame of tile k, the order in which the expected layouts are
// written.
std::vector<int> frames(const plat::DisplayObject& board, int tiles) {
    std::vector<int> f;
    for (int k = 1; k <= tiles; ++k) f.push_back(board.child("s" + std::to_string(k))->currentFrame());
    return f;
}

// Sets the pictures directly, without a press, so the board neither counts a move nor tests for
// the solution.
void setFrames(plat::DisplayObject& board, const std::vector<int>& f) {
    for (int k = 1; k <= static_cast<int>(f.size()); ++k)
        static_cast<plat::Timeline*>(board.child("s" + std::to_string(k)))->gotoAndStop(f[k - 1]);
}

// Moves as (tile, then empty cell) pairs, or swaps as pairs of tiles.
void play(PuzzleRoom& r, const plat::DisplayObject& board, const std::vector<std::pair<int, int>>& moves) {
    // The first tap chooses a tile and the second names where it goes, so a pair must not be split
    // or reversed.
    for (auto [from, to] : moves) {
        r.tap(board, "s" + std::to_string(from));
        r.tap(board, "s" + std::to_string(to));
    }
}

// Frame 1 is an empty cell. The board starts as 4 5 2 3 over 1 1 1 1; the first four moves bring
// the tiles down to 3 4 5 2, and the last four lift them straight up in that order.
const std::vector<std::pair<int, int>> kPinkSolution = {{1, 6}, {2, 7}, {3, 8}, {4, 5}, {5, 1}, {6, 2}, {7, 3}, {8, 4}};
// Each move after the first goes into the cell that the move before it emptied, so no move can be
// dropped or reordered. Cell 8 is empty at the start and again at the end.
const std::vector<std::pair<int, int>> kColourSolution = {{4, 8}, {7, 4}, {6, 7}, {5, 6}, {7, 5}, {4, 7},
                                                          {3, 4}, {2, 3}, {1, 2}, {5, 1}, {7, 5}, {8, 7},
                                                          {4, 8}, {2, 4}, {5, 2}, {7, 5}, {4, 7}, {8, 4}};

struct Refused {
    const char* name;
    int first, second;
};

// Cases print by their names, so the tests keep their names from build to build.
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class RefusedSlide : public ::testing::TestWithParam<Refused> {};

// A refused second press must also drop the choice made by the first. Otherwise the first tap of
// the real move would be taken as a target, and frame 4 would not get from s1 to s6.
TEST_P(RefusedSlide, MovesNothingAndTheNextPressChoosesAnew) {
    PuzzleRoom r({"kr", "fms"});
    auto& box = r.place<SlidingTiles>("pnkbox", "panel5_mc.obj5");
    r.wait(0);
    auto before = frames(box, 8);
    play(r, box, {{GetParam().first, GetParam().second}});
    EXPECT_EQ(frames(box, 8), before);
    EXPECT_FALSE(box.count);
    play(r, box, {{1, 6}});  // a real move right after
    EXPECT_EQ(frames(box, 8), (std::vector<int>{1, 5, 2, 3, 1, 4, 1, 1}));
}

// On the starting layout s1 and s2 hold tiles while s5 and s7 are empty. The cases thus cover an
// occupied target, an empty cell out of reach, the chosen tile itself, and an empty cell chosen
// first.
INSTANTIATE_TEST_SUITE_P(Pnkbox, RefusedSlide,
                         ::testing::Values(Refused{"onto a tile", 1, 2}, Refused{"onto an empty stranger", 1, 7},
                                           Refused{"onto itself", 1, 1}, Refused{"empty onto a stranger", 5, 7}),
                         [](const auto& c) {
                             std::string n = c.param.name;
                             // A gtest case name may hold only letters, digits and underscores, so
                             // the spaces have to go.
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

TEST(SlidingTiles, PinkBoxSolvesInEightMovesAndOpensItsContent) {
    PuzzleRoom r({"kr", "fms"});
    r.set("kr");
    auto& box = r.place<SlidingTiles>("pnkbox", "panel5_mc.obj5");
    r.wait(0);
    EXPECT_EQ(frames(box, 8), (std::vector<int>{4, 5, 2, 3, 1, 1, 1, 1}));
    play(r, box, kPinkSolution);
    EXPECT_FALSE(box.child("s1")->handCursor());
    // The solve has disarmed the board, so frame 3 stays in s1 although s5 below it is empty.
    play(r, box, {{1, 5}});  // taken no more
    EXPECT_EQ(frames(box, 4), (std::vector<int>{3, 4, 5, 2}));
    r.wait(299);
    EXPECT_FALSE(r.flag("fms"));
    r.wait(1);
    EXPECT_TRUE(r.flag("fms"));
    EXPECT_EQ(r.freefuns(), std::vector<int>{5});
    EXPECT_EQ(r.content("panel5_mc.obj5").currentFrame(), 2);
}

TEST(SlidingTiles, ColourTilesWaitForTheirFlagThenSolveAfterAMoveAwayAndBack) {
    PuzzleRoom r({"hhg", "asko"});
    auto& tiles = r.place<SlidingTiles>("colorswap");
    r.wait(0);
    play(r, tiles, kColourSolution);
    EXPECT_EQ(frames(tiles, 8), (std::vector<int>{6, 7, 3, 2, 8, 5, 4, 1}));
    r.wait(500);
    EXPECT_FALSE(r.flag("asko"));
    r.set("hhg");
    // Setting the flag solves nothing by itself, because the layout is tested after a move. Cell 8
    // is empty, so tile 4 can step out and back to bring the solved layout round again.
    play(r, tiles, {{4, 8}, {8, 4}});
    r.wait(300);
    EXPECT_TRUE(r.flag("asko"));
    EXPECT_EQ(r.freefuns(), std::vector<int>{1});
    EXPECT_EQ(r.view(), "s4");
}

// The starting layout is drawn, so the test checks only that it holds each of 1 to 10 once and
// that the tiles show it.
TEST(SlidingTiles, DrawnSolvedCountsOnlyAfterAMove) {
    PuzzleRoom r({"fm"});
    auto& frk = r.place<SlidingTiles>("frk");
    r.wait(0);
    auto drawn = frk.genarr;
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(frames(frk, 10), frk.genarr);
    setFrames(frk, {2, 3, 4, 5, 6, 7, 1, 8, 9, 10});  // as if the draw had come out solved
    play(r, frk, {{1, 2}});                           // refused: no solved test
    r.wait(500);
    EXPECT_FALSE(r.flag("fm"));
    // Frame 1, the empty cell, is at s7. Tile 6 steps into it and returns, and the second move
    // meets the solved layout.
    play(r, frk, {{6, 7}, {7, 6}});
    r.wait(300);
    EXPECT_TRUE(r.flag("fm"));
    EXPECT_EQ(r.view(), "s18");
    EXPECT_TRUE(r.freefuns().empty());
}

TEST(SlidingTiles, SolveIsLostWhenTheBoardLeavesWithinItsDelay) {
    PuzzleRoom r({"kr", "fms"});
    r.set("kr");
    auto& box = r.place<SlidingTiles>("pnkbox", "panel5_mc.obj5");
    r.wait(0);
    play(r, box, kPinkSolution);
    r.wait(200);
    // The board leaves 200 ms into the delay, and the next wait reaches 400, past the moment the
    // action was due.
    box.removeFromParent();  // the panel's close shut the content
    r.wait(200);
    EXPECT_FALSE(r.flag("fms"));
    EXPECT_TRUE(r.freefuns().empty());
}

TEST(TileSwap, TileSwappedWithItselfChangesNothingButTestsTheLayout) {
    PuzzleRoom r({"ee", "aal"});
    auto& lamps = r.place<TileSwap>("clickpzl", "panel1_mc.blkbx");
    r.wait(0);
    // These swaps bring frame 2 to lamps 1 to 5, and lamp 6 has it already. The layout is right
    // from here on, but ee is still false.
    play(r, lamps, {{1, 9}, {2, 10}, {3, 12}, {4, 15}, {5, 16}});
    EXPECT_EQ(frames(lamps, 17), (std::vector<int>{2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    r.wait(500);
    EXPECT_FALSE(r.flag("aal"));
    r.set("ee");
    r.tap(lamps, "s11");
    EXPECT_TRUE(lamps.child("s11")->glow().has_value()) << "the chosen lamp glows";
    // Choosing the same lamp again is a swap with itself: it ends the choice and tests the layout,
    // now with ee set.
    r.tap(lamps, "s11");
    EXPECT_FALSE(lamps.child("s11")->glow().has_value());
    EXPECT_EQ(lamps.child("s11")->currentFrame(), 1);
    r.wait(300);
    EXPECT_TRUE(r.flag("aal"));
    EXPECT_EQ(r.freefuns(), std::vector<int>{2});
    EXPECT_EQ(r.content("panel1_mc.blkbx").currentFrame(), 2);
}

TEST(TileSwap, MapSortedBySwapsOpensTheNextView) {
    PuzzleRoom r({"oor", "fms"});
    r.set("oor");
    auto& map = r.place<TileSwap>("mapswap");
    r.wait(0);
    ASSERT_EQ(map.genarr.size(), 12u);
    EXPECT_EQ(frames(map, 12), map.genarr);
    // Selection sort: tile k takes frame k from wherever it is.
    std::vector<std::pair<int, int>> swaps;
    // A copy to plan on: every swap is worked out here before the first tap reaches the map.
    auto f = map.genarr;
    for (int k = 1; k <= 12; ++k) {
        int at = static_cast<int>(std::find(f.begin(), f.end(), k) - f.begin()) + 1;
        // If the frames begin 3, 1, 2, tile 1 swaps with 2 to give 1, 3, 2, and then tile 2 swaps
        // with 3. A tile already in place is paired with itself, as tile 12 always is once the
        // other eleven are right.
        swaps.push_back({k, at});
        std::swap(f[k - 1], f[at - 1]);
    }
    play(r, map, swaps);
    for (int k = 1; k <= 12; ++k) EXPECT_FALSE(map.child("s" + std::to_string(k))->glow().has_value());
    EXPECT_FALSE(map.child("s1")->handCursor());
    r.wait(300);
    EXPECT_TRUE(r.flag("fms"));
    EXPECT_EQ(r.freefuns(), std::vector<int>{3});
    EXPECT_EQ(r.view(), "s15");
}

}  // namespace

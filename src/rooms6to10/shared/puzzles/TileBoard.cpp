/*
 * Lays out a board's tiles by frame, arms them on a later turn, and after each trade compares the
 * frames with the solved list, running the solve action on the room once they match.
 */
#include "rooms6to10/shared/puzzles/TileBoard.h"

#include "nature/randomNumber.h"
#include "platform/Platform.h"

namespace rooms6to10 {

namespace {
constexpr int64_t kSolveMs = 300;
}

TileBoard::TileBoard(plat::Platform& platform, const BoardSet& set) : Puzzle69(platform, set.name), set_(set) {
    addFrameScript(1, [this] {
        stop();
        for (int k = 1; k <= static_cast<int>(set_.start.size()); ++k) show("s", k, set_.start[k - 1]);
        laterWhileShown(0, [this] { buttonfunc(); });
    });
}

void TileBoard::buttonfunc() {
    if (set_.start.empty()) {
        genarr = nature::randomNumber::generateRandom(1, set_.tiles, platform());
        for (int k = 1; k <= static_cast<int>(genarr.size()); ++k) show("s", k, genarr[k - 1]);
    }
    arm("s", set_.tiles, "click_fun", &TileBoard::click_fun);
}

void TileBoard::trade(int k) {
    show("s", st, cf);
    show("s", k, cf1);
    success();
}

void TileBoard::success() {
    // Tiles from solved.size() on are not compared: a list of 7 entries tests s1 to s6.
    for (int k = 1; k < static_cast<int>(set_.solved.size()); ++k)
        if (frameOf("s", k) != set_.solved[k]) return;
    // With the gate flag off the board stays armed, so a later success() can still solve it.
    if (set_.gate && !flagOn(set_.gate)) return;
    disarm("s", set_.tiles, "click_fun");
    laterWhileShown(kSolveMs, [this] { solveRoom(set_.solve); });
}

}  // namespace rooms6to10

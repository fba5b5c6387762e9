/*
 * Builds the tile swaps from table rows and plays them by exchanging frames, while the tiles stay
 * put. The frame 1 script deals the start order and hooks the tiles to clik_fun, which pairs up
 * presses through cc. The scan follows a first press as well as a second, and a match goes to
 * solveLater.
 */
#include "rooms1to5/shared/puzzles/TileSwap.h"

#include "platform/display/Names.h"
#include "rooms1to5/shared/Room25.h"

namespace rooms1to5 {

namespace {

const std::vector<TileRow> kTileRows = {
    {"lev4_puz4", 9, {9, 1, 8, 2, 4, 7, 3, 5, 6}, {"ph12", 0, "s16"}},
    {"lev5_puz5", 16, {11, 9, 1, 8, 12, 2, 15, 4, 7, 13, 16, 3, 5, 14, 6, 10}, {"ph10", 0, "s13"}},
};

}  // namespace

std::span<const TileRow> tileRows() { return kTileRows; }

TileSwap::TileSwap(plat::Platform& platform, const TileRow& row) : plat::Timeline(platform), row_(row) {
    for (int k = 0; k <= row_.tiles; ++k) all.push_back(k);
    addFrameScript(1, [this] {
        for (int k = 1; k <= row_.tiles; ++k) {
            auto* tile = childAs<plat::Timeline>(plat::numbered("s", k));
            if (!tile) continue;
            tile->gotoAndStop(row_.objArray[static_cast<std::size_t>(k - 1)]);
            tile->setHandCursor(true);
            tile->on(plat::EventType::Press, "clik_fun", plat::memberHandler(*this, &TileSwap::clik_fun));
        }
    });
}

void TileSwap::clik_fun(plat::Event& e) {
    auto* tile = dynamic_cast<plat::Timeline*>(e.currentTarget);
    str = tile ? plat::numberAfter(tile->name(), "s").value_or(0) : 0;
    if (str < 1 || str > row_.tiles) return;
    s = tile->currentFrame();
    if (++cc == 1) {
        st = str;
        cm1 = s;
    } else {
        // In lev4_puz4, pressing tile 1 (frame 9) and then tile 2 (frame 1) puts 9 on tile 2 and 1
        // on tile 1. Pressing one tile twice writes its own frame back and ends the pair.
        tile->gotoAndStop(cm1);
        if (auto* first = childAs<plat::Timeline>(plat::numbered("s", st))) first->gotoAndStop(s);
        cc = 0;
    }
    if (!scanMatch(*this, "s", row_.tiles, all, cout, true)) return;
    if (auto* r = puzzleRoom(*this, row_.className)) solveLater(*r, *this, "s", row_.tiles, "clik_fun", row_.solve);
}

}  // namespace rooms1to5

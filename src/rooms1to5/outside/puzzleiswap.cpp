/*
 * Deals frames 1 to 9 in random order onto the tiles, then lets pairs of presses exchange two
 * tiles' frames. The members count, st and cf1 carry the first choice over to the second press.
 * Each valid press ends by testing for tile k on frame k throughout, and a match leads to the
 * room's view s4.
 */
#include "rooms1to5/outside/puzzleiswap.h"

#include "nature/randomNumber.h"
#include "platform/display/Names.h"
#include "roomkit/Dials.h"

namespace rooms1to5 {

namespace {
constexpr int64_t kSolveMs = 300;
}

puzzleiswap::puzzleiswap(plat::Platform& platform) : OutsidePuzzle(platform, "puzzleiswap") {
    addFrameScript(1, [this] {
        stop();
        auto* r = room();
        if (!r) return;
        this->platform().clock.afterTied(r->scope(), 0, weak(), [this] { deal(); });
    });
}

plat::Timeline* puzzleiswap::tile(int k) const { return childAs<plat::Timeline>(plat::numbered("s", k)); }

void puzzleiswap::deal() {
    genarr = nature::randomNumber::generateRandom(1, kTiles, platform());
    for (int k = 1; k <= kTiles; ++k)
        if (auto* t = tile(k)) t->gotoAndStop(genarr[static_cast<std::size_t>(k - 1)]);
    roomkit::hookDials(*this, "s", kTiles, plat::EventType::Press, "tilefun",
                       plat::memberHandler(*this, &puzzleiswap::tilefun));
}

void puzzleiswap::tilefun(plat::Event& e) {
    auto* pressed = dynamic_cast<plat::Timeline*>(e.currentTarget);
    int n = pressed ? plat::numberAfter(pressed->name(), "s").value_or(0) : 0;
    if (n < 1 || n > kTiles) return;
    if (!count) {
        st = n;
        cf1 = pressed->currentFrame();
        count = true;
    } else {
        // With tile 2 on frame 5 and tile 7 on frame 2, pressing 2 then 7 leaves tile 2 on 2 and
        // tile 7 on 5; pressing one tile twice changes nothing.
        cf = pressed->currentFrame();
        if (auto* first = tile(st)) first->gotoAndStop(cf);
        pressed->gotoAndStop(cf1);
        count = false;
    }
    for (int k = 1; k <= kTiles; ++k)
        if (roomkit::dialFrame(*this, "s", k) != k) return;
    // Unhooked before the delay starts, so no further swap can disturb the solved order while the
    // view change is pending.
    for (int k = 1; k <= kTiles; ++k)
        if (auto* t = tile(k)) {
            t->setHandCursor(false);
            t->off(plat::EventType::Press, "tilefun");
        }
    auto* r = room();
    if (!r) return;
    auto& platform = this->platform();
    platform.clock.after(r->scope(), kSolveMs, [&platform] {
        auto* rr = roomIn(platform, "puzzleiswap");
        if (!rr) return;
        setFlag(*rr, "openswap");
        rr->showView("s4");
    });
}

}  // namespace rooms1to5

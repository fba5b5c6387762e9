/*
 * Runs the two puzzles of level 10, which share one pattern: the frame 1 script arms the pieces, a
 * press changes them, and a delayed step tied to the puzzle being shown reads a gate flag, sets a
 * result flag and changes the view. The dial lock tests its code at the press and the gate after
 * the delay; the tile swap tests both after the delay.
 */
#include "rooms6to10/level10/Puzzles.h"

#include <array>

#include "roomkit/Dials.h"
#include "shell/Mainclass.h"

namespace rooms6to10 {

using plat::EventType;
using plat::numberAfter;
using plat::numbered;

namespace {

constexpr int kDials = 4, kTiles = 12;
constexpr std::array<int, kDials + 1> kCode{0, 4, 6, 10, 8};
// Swaps only move faces about, so start and target must hold the same faces: here 1, 2 and 3 four
// times each. Entry 0 is padding, so tile k reads entry k.
constexpr std::array<int, kTiles + 1> kTileStart{0, 1, 2, 3, 1, 2, 3, 3, 2, 1, 3, 2, 1};
constexpr std::array<int, kTiles + 1> kTileTarget{0, 3, 3, 3, 3, 1, 1, 1, 1, 2, 2, 2, 2};
constexpr int kSolveMs = 100, kTestMs = 200;

void advert(plat::Platform& p) {
    if (auto* s = shell::shellOf(p)) s->interAdFun();
}

}  // namespace

// --- the dial lock

puzzle1::puzzle1(plat::Platform& platform) : RoomProp(platform) {
    // Armed on its first frame, not later, so a press right after the view change reaches it.
    addFrameScript(1, [this] { starfn(); });
}

void puzzle1::starfn() {
    stop();
    roomkit::hookDials(*this, "nm", kDials, EventType::Press, "puzfun2", plat::memberHandler(*this, &puzzle1::puzfun2));
}

void puzzle1::puzfun2(plat::Event& e) {
    int n = numberAfter(e.currentTarget->name(), "nm").value_or(0);
    auto* dial = dynamic_cast<plat::Timeline*>(e.currentTarget);
    if (n < 1 || n > kDials || !dial) return;
    roomkit::stepDial(*dial);
    if (!fu1()) return;
    if (auto* r = room()) r->laterWhileShown(*this, kSolveMs, [this] { fu2(); });
    advert(platform());
}

bool puzzle1::fu1() const {
    for (int k = 1; k <= kDials; ++k)
        if (roomkit::dialFrame(*this, "nm", k) != kCode[static_cast<std::size_t>(k)]) return false;
    return true;
}

// The dials are not read again: a dial moved off the code meanwhile does not stop it.
void puzzle1::fu2() {
    // The gate a8 is set on entering "z7". Until then a right code changes nothing and the dials
    // stay armed, so a later press that leaves them on the code tries again.
    auto* r = room();
    if (!r || !r->a[8]) return;
    r->a[7] = true;
    r->showView("z10");
    for (int k = 1; k <= kDials; ++k)
        if (auto* dial = child(numbered("nm", k))) dial->setHandCursor(false);
}

// --- the tile swap

puzzle2::puzzle2(plat::Platform& platform) : RoomProp(platform) {
    addFrameScript(1, [this] { starfn3(); });
}

void puzzle2::starfn3() {
    stop();
    for (int k = 1; k <= kTiles; ++k) {
        auto* tile = childAs<plat::Timeline>(numbered("r", k));
        if (!tile) continue;
        tile->setHandCursor(true);
        tile->on(EventType::Press, "puzfun3", plat::memberHandler(*this, &puzzle2::puzfun3));
        tile->gotoAndStop(kTileStart[static_cast<std::size_t>(k)]);
    }
}

void puzzle2::puzfun3(plat::Event& e) {
    int k = numberAfter(e.currentTarget->name(), "r").value_or(0);
    auto* tile = dynamic_cast<plat::Timeline*>(e.currentTarget);
    if (k < 1 || k > kTiles || !tile) return;
    int f = tile->currentFrame();
    // If r1 shows 1 and r3 shows 3, pressing r1 stores tile 1 with face 1; pressing r3 then gives
    // r1 face 3 and r3 face 1. The same tile pressed twice keeps its face and ends the pair.
    if (!count) {
        dummy1 = k;
        dummy = f;
        count = true;
    } else {
        if (auto* first = childAs<plat::Timeline>(numbered("r", dummy1))) first->gotoAndStop(f);
        tile->gotoAndStop(dummy);
        count = false;
    }
    // Also queued after the first press of a pair, which moves no tile, so an order completed
    // while a10 was unset is tested again at the next press.
    if (auto* r = room()) r->laterWhileShown(*this, kTestMs, [this] { fn22(); });
}

void puzzle2::fn22() {
    for (int k = 1; k <= kTiles; ++k)
        if (roomkit::dialFrame(*this, "r", k) != kTileTarget[static_cast<std::size_t>(k)]) return;
    auto* r = room();
    if (!r || !r->a[10]) return;
    r->a[6] = true;
    r->showView("z14");
    advert(platform());
}

}  // namespace rooms6to10

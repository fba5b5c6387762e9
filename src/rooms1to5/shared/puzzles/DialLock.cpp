/*
 * Turns presses on numbered dial clips into a check against a fixed solution, with one table row
 * describing each lock. Frame 1 schedules the arming, arming hooks the dials, and each accepted
 * press moves a piece before the scan compares them all. Progress lives in the dials' own frames,
 * while the solved state is a room flag.
 */
#include "rooms1to5/shared/puzzles/DialLock.h"

#include "platform/display/Names.h"
#include "roomkit/Dials.h"
#include "rooms1to5/shared/Room25.h"

namespace rooms1to5 {

namespace {

constexpr int64_t kArmMs = 300;

// Locks keep a reference to their row, so this table must outlive them and stay unchanged.
// Solutions are frame numbers by dial: lev2_puz2 needs s1 on 4, s2 on 6 and s3 on 5.
const std::vector<DialRow> kDialRows = {
    {"lev2_puz1", 5, 5, {0, 1, 2, 3, 4, 5}, "ph1", {"ph2", 0, "s6"}},
    {"lev2_puz2", 3, 11, {0, 4, 6, 5}, "ph3", {"ph4", 0, "s8"}},
    {"lev2_puz3", 4, 11, {0, 3, 6, 6, 6}, "ph14", {"ph8", 12, "s16"}},
    {"lev2_puz4", 4, 27, {0, 13, 14, 6, 23}, "ph9", {"ph15", 9, "s12"}},
    {"lev2_puz5", 5, 5, {0, 1, 4, 3, 5, 2}, "ph16", {"ph17", 0, "s6"}},
    {"lev3_puz1", 4, 11, {0, 5, 4, 3, 6}, "ph1", {"ph2", 0, "s2"}},
    {"lev3_puz2", 7, 27, {0, 15, 17, 19, 6, 4, 21, 10}, "n5", {"ph4", 5, "s5"}},
    {"lev3_puz3", 4, 11, {0, 5, 7, 10, 10}, "ph6", {"ph10", 7, "s8"}},
    {"lev3_puz4",
     25,
     6,
     {0, 4, 2, 2, 5, 6, 3, 5, 4, 6, 2, 5, 6, 2, 3, 4, 2, 3, 6, 4, 5, 6, 4, 5, 2, 3},
     nullptr,
     {"ph9", 0, nullptr}},
    {"lev4_puz1", 3, 3, {0, 2, 1, 3}, "ph1", {"ph2", 0, "s2"}},
    {"lev4_puz2", 5, 11, {0, 4, 10, 11, 6, 9}, "ph3", {"ph4", 0, "s6"}},
    {"lev4_puz3", 3, 11, {0, 5, 10, 8}, "ph6", {"ph11", 0, "s14"}},
    {"lev5_puz1", 3, 3, {0, 1, 2, 3}, "ph1", {"ph2", 0, "s2"}},
    {"lev5_puz2", 3, 11, {0, 5, 11, 8}, "ph3", {"ph4", 0, "s5"}},
    {"lev5_puz3", 3, 11, {0, 6, 8, 4}, "ph5", {"ph6", 0, "s8"}},
    {"lev5_puz4", 4, 11, {0, 4, 5, 3, 7}, "n11", {"ph8", 11, "s11"}},
};

}  // namespace

const DialRow kLampRow{"lev3_puz5",         15, 2, {0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, "n8",
                       {"ph13", 8, nullptr}};

std::span<const DialRow> dialRows() { return kDialRows; }

DialLock::DialLock(plat::Platform& platform, const DialRow& row) : plat::Timeline(platform), row_(row) {
    addFrameScript(1, [this] {
        auto* r = puzzleRoom(*this, row_.className);
        if (!r) return;
        r->laterWhileShown(*this, kArmMs, [this] { buttonfunc(); });
    });
}

void DialLock::buttonfunc() {
    roomkit::hookDials(*this, "s", row_.dials, plat::EventType::Press, "clik_fun3",
                       plat::memberHandler(*this, &DialLock::clik_fun3));
}

void DialLock::clik_fun3(plat::Event& e) {
    auto* r = puzzleRoom(*this, row_.className);
    if (!r || r->flagOn(row_.solve.result)) return;
    auto* piece = dynamic_cast<plat::Timeline*>(e.currentTarget);
    str2 = piece ? plat::numberAfter(piece->name(), "s").value_or(0) : 0;
    // Also stops a failed cast, which leaves str2 at 0, before piece is dereferenced.
    if (str2 < 1 || str2 > row_.dials) return;
    sm2 = piece->currentFrame();
    // Runs after str2 is set, because LampOrder's override reads it to judge the lamp.
    press(*piece);
    // Read afresh at each press: dials set correctly before the gate holds need a further matching
    // press, so one of five frames must go right round.
    bool open = !row_.gate || r->flagOn(row_.gate);
    if (scanMatch(*this, "s", row_.dials, row_.all2, cout2, open))
        solveLater(*r, *this, "s", row_.dials, "clik_fun3", row_.solve);
}

void DialLock::press(plat::Timeline& piece) { cc2 = roomkit::stepDial(piece); }

}  // namespace rooms1to5

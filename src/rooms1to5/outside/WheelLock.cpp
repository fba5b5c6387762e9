/*
 * Runs a four-wheel lock described by a row. Frame 1 arms the wheels after a delay, and each press
 * steps one wheel and then tests wheels, gates and outcome in that order.
 */
#include "rooms1to5/outside/WheelLock.h"

#include "roomkit/Dials.h"

namespace rooms1to5 {

const WheelRow kLev5Puz31{"lev5_puz31", "nl", {2, 4, 6, 8}, {"o1", "o2", "o3", "o4"}, "pr3", "greenpg", true};
const WheelRow kLev5Puzz2{"lev5_puzz2", "n", {5, 2, 3, 4}, {"o6"}, "pr2", "colorpg", false};

WheelLock::WheelLock(plat::Platform& platform, const WheelRow& row)
    : OutsidePuzzle(platform, row.className), row_(row) {
    addFrameScript(1, [this] {
        auto* r = room();
        if (!r) return;
        // Tied to both the room's scope and this lock, as the callback uses the bare this pointer.
        this->platform().clock.afterTied(r->scope(), 100, weak(), [this] { buttonfunc(); });
    });
}

void WheelLock::buttonfunc() {
    roomkit::hookDials(*this, row_.prefix, kWheels, plat::EventType::Press, "wheelfun",
                       plat::memberHandler(*this, &WheelLock::wheelfun));
}

void WheelLock::wheelfun(plat::Event& e) {
    auto* r = room();
    if (!r) return;
    auto* wheel = dynamic_cast<plat::Timeline*>(e.currentTarget);
    if (!wheel) return;
    roomkit::stepDial(*wheel);
    // Wheels count from 1 and the array from 0: lev5_puz31 needs nl1 to nl4 on frames 2, 4, 6 and
    // 8.
    for (int k = 1; k <= kWheels; ++k)
        if (roomkit::dialFrame(*this, row_.prefix, k) != row_.solution[static_cast<std::size_t>(k - 1)]) return;
    for (const char* gate : row_.gates)
        if (!flagOn(*r, gate)) return;
    if (row_.advertFirst) interAdFun();
    setFlag(*r, row_.result);
    // The view change takes this lock off the display; the advert after it goes through the
    // game, which still finds the shell.
    r->showView(row_.view);
    if (!row_.advertFirst) interAdFun();
}

}  // namespace rooms1to5

/*
 * Runs two locks of three dials through frame scripts: frame 1 stops the clip and wires the dials,
 * each press or click steps one dial and then tests the code, and a solved lock ends on frame 3.
 * ColourDials counts positions itself in cnt, while PanelLock reads them from the dials' frames.
 */
#include "rooms1to5/level1/DialLocks.h"

#include "platform/Platform.h"
#include "roomkit/Dials.h"

namespace rooms1to5 {

using plat::numberAfter;

using roomkit::dialFrame;
using roomkit::hookDials;
using roomkit::stepDial;
using roomkit::unhookDials;

namespace {

constexpr int kDials = 3;

void colourDialsOpen(level1& r) { r.puzx = true; }

}  // namespace

ColourDials::ColourDials(plat::Platform& platform, bool offersItem) : RoomProp(platform), offersItem_(offersItem) {
    addFrameScript(1, [this] {
        stop();
        cnt.fill(1);
        auto* r = room();
        if (r && r->color1)
            hookDials(*this, "g", kDials, plat::EventType::Press, "gcntfun",
                      plat::memberHandler(*this, &ColourDials::gcntfun));
    });
    addFrameScript(2, [this] { stepLater(200, 3, colourDialsOpen); });
    addFrameScript(3, [this] {
        auto* r = room();
        if (!r) return;
        r->puzx = true;
        if (offersItem_)
            offer("thing2", 2);
        else if (auto* picture = find("thing2"); picture && r->th[2])
            picture->setVisible(false);
    });
}

void ColourDials::gcntfun(plat::Event& e) {
    int n = numberAfter(e.currentTarget->name(), "g").value_or(0);
    if (n < 1 || n > kDials) return;
    // Positions run from 1 to 4 and wrap: 3 becomes 4, and 4 becomes 1.
    cnt[n] = cnt[n] >= 4 ? 1 : cnt[n] + 1;
    if (auto* dial = dynamic_cast<plat::Timeline*>(e.currentTarget)) dial->gotoAndStop(cnt[n]);
    // Starting from 1, 1, 1, the code 4, 4, 3 takes three, three and two presses.
    if (cnt[1] == 4 && cnt[2] == 4 && cnt[3] == 3) {
        // Unhooked before the wait, so that no further press can turn a dial or start a second
        // opening.
        unhookDials(*this, "g", kDials, plat::EventType::Press, "gcntfun");
        stepLater(400, 2, [](level1& r) {
            // Left before the opening showed: the dials still count as open once it would have.
            r.laterWhileRoom(200, [&r] { colourDialsOpen(r); });
        });
    }
}

PanelLock::PanelLock(plat::Platform& platform) : RoomProp(platform) {
    addFrameScript(1, [this] {
        stop();
        hookDials(*this, "g", kDials, plat::EventType::Click, "clickfun2",
                  plat::memberHandler(*this, &PanelLock::clickfun2));
    });
    addFrameScript(3, [this] { offer("catt.thing12", 12); });
}

void PanelLock::clickfun2(plat::Event& e) {
    auto* dial = dynamic_cast<plat::Timeline*>(e.currentTarget);
    if (!dial) return;
    stepDial(*dial);
    auto* r = room();
    if (!r) return;
    // Tested only after a click has stepped a dial: dials already at 4, 3, 2 when panelvar3 gets
    // set do not open by themselves.
    if (dialFrame(*this, "g", 1) == 4 && dialFrame(*this, "g", 2) == 3 && dialFrame(*this, "g", 3) == 2 &&
        r->panelvar3) {
        gotoAndStop(3);
        // Must precede umberfree, which returns at once while panopen is false.
        r->panopen = true;
        r->umberfree();
    }
}

}  // namespace rooms1to5

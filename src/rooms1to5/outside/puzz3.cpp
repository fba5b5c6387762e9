/*
 * Keeps the holder still on both frames; reaching frame 2 sets open26 on the room and hands
 * presses on thing6 to the room's addtoInventry, with thing6 hidden if temp6 already holds.
 */
#include "rooms1to5/outside/puzz3.h"

namespace rooms1to5 {

puzz3::puzz3(plat::Platform& platform) : OutsidePuzzle(platform, "puzz3") {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(2, [this] { opened(); });
}

void puzz3::opened() {
    stop();
    auto* r = room();
    if (!r) return;
    setFlag(*r, "open26");
    auto* thing = child("thing6");
    if (!thing) return;
    thing->setHandCursor(true);
    thing->on(plat::EventType::Press, "addtoInventry", plat::memberHandler(*this, &puzz3::pickfun));
    if (flagOn(*r, "temp6")) thing->setVisible(false);
}

void puzz3::pickfun(plat::Event& e) {
    if (auto* r = room()) r->addtoInventry(e);
}

}  // namespace rooms1to5

/*
 * Gives the outside puzzles their link to the room and the shell, looked up on each call and not
 * stored, so a caller must handle a null room.
 */
#include "rooms1to5/outside/OutsidePuzzle.h"

#include "roomkit/Room.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

OutsidePuzzle::OutsidePuzzle(plat::Platform& platform, std::string className)
    : plat::Timeline(platform), className_(std::move(className)) {}

OutsideRoom* OutsidePuzzle::roomIn(plat::Platform& platform, const std::string& className) {
    auto* r = roomkit::currentRoom<OutsideRoom>(platform);
    if (!r) platform.log.trace(className + ": no room that offers its members");
    return r;
}

bool OutsidePuzzle::flagOn(OutsideRoom& r, std::string_view name) {
    // An unknown name gives null, which counts as false and keeps a gate shut.
    bool* f = r.flag(name);
    return f && *f;
}

void OutsidePuzzle::setFlag(OutsideRoom& r, std::string_view name) {
    if (bool* f = r.flag(name)) *f = true;
}

void OutsidePuzzle::interAdFun() const {
    if (auto* s = shell::shellOf(platform())) s->interAdFun();
}

}  // namespace rooms1to5

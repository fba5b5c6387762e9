#pragma once

#include <string>
#include <string_view>

#include "platform/display/Timeline.h"
#include "rooms1to5/outside/OutsideRoom.h"

namespace rooms1to5 {

// A puzzle of a room outside the game. It finds its room afresh at every use, through the
// shell's bgClip, so it works off the display too.
class OutsidePuzzle : public plat::Timeline {
public:
    OutsidePuzzle(plat::Platform& platform, std::string className);
    const std::string& className() const { return className_; }

protected:
    // The room in bgClip when it offers the members; otherwise one trace line and null.
    OutsideRoom* room() const { return roomIn(platform(), className_); }
    static OutsideRoom* roomIn(plat::Platform& platform, const std::string& className);
    // A flag the room lacks reads false and is never written.
    static bool flagOn(OutsideRoom& r, std::string_view name);
    static void setFlag(OutsideRoom& r, std::string_view name);
    // The shell's advert point.
    void interAdFun() const;

private:
    std::string className_;
};

// Registers the six puzzle classes of rooms outside the game under their class names.
void registerOutsidePuzzles(plat::Registry& registry);

}  // namespace rooms1to5

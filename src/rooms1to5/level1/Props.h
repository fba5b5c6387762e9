#pragma once

#include <map>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "rooms1to5/level1/RoomProp.h"

namespace plat {
class Registry;
}

namespace rooms1to5 {

class level1;

// What a prop does each time it shows one of its frames, in this order.
struct PropFrame {
    bool lockBack = false;                                           // hides the back button while it animates
    bool unlockBack = false;                                         // shows it again
    bool level1::*flag = nullptr;                                    // the room's state flag it sets
    std::vector<std::pair<int, const char*>> marks{};                // (used flag, clip): the clip to frame 2 once used
    const char* hideTarget = nullptr;                                // a use target of the room's view it hides
    std::vector<std::pair<const char*, plat::EventType>> targets{};  // use targets hooked to the use table
    bool mapfree = false;                                            // calls the room's mapfree
    const char* offerPath = nullptr;                                 // the pick clip of the item it offers
    int offerItem = 0;
    const char* picturePath = nullptr;  // a picture of an item, hidden once the item was picked
    int pictureItem = 0;
    int stepTo = 0;      // a timed step: 200 ms later, that frame
    bool toEnd = false;  // sends the room to its view "end"
};

struct PropScript {
    const char* className;
    std::map<int, PropFrame> frames;
};

// A prop whose frames do what its script says.
class ScriptedProp : public RoomProp {
public:
    ScriptedProp(plat::Platform& platform, const PropScript& script);

private:
    void enter(int frame);
    const PropScript& script_;
};

// Registers the scripted props of level 1 under their class names.
void registerProps(plat::Registry& registry);

}  // namespace rooms1to5

#pragma once

// The scripted props of levels 2 to 5: item holders, far-view copies, timed animations and exit
// doors. A prop keeps no state of its own: each frame it shows re-reads the room's flags.

#include <vector>

#include "roomkit/RoomProp.h"

namespace plat {
class Registry;
}

namespace rooms1to5 {

class Room25;

// A pick clip of a prop: `object`K for item K, or `green`K for a green piece of level 5.
struct Pick {
    int item;
    bool green = false;
};

struct Prop25Script {
    enum Kind {
        Holder,      // offers its picks at the item frame
        FarCopy,     // shows its picks at the item frame until they are picked; nothing is pressable
        Animation,   // steps on by itself from frame 2 to its last frame, then is a holder
        DoorAtOnce,  // its item frame shows the room's view "end"
        DoorLater,   // its item frame shows the room's view "end" 300 ms later
    };
    const char* className;
    Kind kind;
    int itemFrame;
    std::vector<Pick> picks{};
    const char* flag = nullptr;  // an animation's last frame sets it
};

class Prop25 : public roomkit::RoomProp<Room25> {
public:
    Prop25(plat::Platform& platform, const Prop25Script& script);

private:
    void enter(int frame);
    void show(const Pick& p, bool pressable);
    const Prop25Script& script_;
};

// Registers each prop class of the scripts.
void registerProps25(plat::Registry& registry, const std::vector<Prop25Script>& scripts);

}  // namespace rooms1to5

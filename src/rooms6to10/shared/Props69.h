#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/display/Timeline.h"
#include "rooms6to10/shared/RoomTables.h"

namespace plat {
class Registry;
}

namespace rooms6to10 {

// What a prop does each time it shows one of its frames. A step frame shows the room's input
// blocker (unless quiet) and shows frame `step` 300 ms later; then the frame's acts run, with
// paths below the prop.
struct Frame69 {
    int step = 0;
    bool quiet = false;
    std::vector<Act> acts{};
};

// A prop class: its name in the layout and its frames. Every prop but a display preset stops
// on frame 1.
struct Prop69Class {
    std::string_view className;
    std::map<int, Frame69> frames;
    bool stops = true;
};

// A prop of a room of levels 6 to 9, run by its Prop69Class.
class Prop69 : public plat::Timeline {
public:
    Prop69(plat::Platform& platform, const Prop69Class& cls);

private:
    void enter(int frame);
    const Prop69Class& cls_;
};

// A timed animation's frames: frame 1 runs `rest` (a target it answers to before it moves),
// step frames 2 to last - 1 show the input blocker, the last frame lifts it and runs `end`.
std::map<int, Frame69> timedSteps(int last, std::vector<Act> end, std::vector<Act> rest = {});
// The same without the input blocker: the view takes presses while it steps.
std::map<int, Frame69> quietSteps(int last, std::vector<Act> end);

// Registers each class of the table under its name.
void registerProps69(plat::Registry& registry, const std::vector<Prop69Class>& classes);

}  // namespace rooms6to10

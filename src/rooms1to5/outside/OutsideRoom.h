#pragma once

#include <string_view>

#include "platform/Platform.h"

namespace rooms1to5 {

// What a room must offer the puzzles of rooms that are not built into the game. No built-in
// room offers it; a puzzle placed in one writes a trace line and does nothing.
class OutsideRoom {
public:
    virtual ~OutsideRoom() = default;
    // The room's Boolean member of that name (`open27`, `o1`, `pr2`, ...), null when it has none.
    virtual bool* flag(std::string_view name) = 0;
    // The room goes to the view of that label and stops there.
    virtual void showView(std::string_view label) = 0;
    virtual void boardcallFun() = 0;
    // The room's pick-up handler, handed the press on the pick clip.
    virtual void addtoInventry(plat::Event& e) = 0;
    // The scope of the room's delays: they die with the room.
    virtual plat::Scope& scope() = 0;
};

}  // namespace rooms1to5

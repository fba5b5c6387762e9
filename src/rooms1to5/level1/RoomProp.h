#pragma once

#include <functional>
#include <string_view>

#include "platform/display/Timeline.h"

namespace rooms1to5 {

class level1;

// A scripted timeline object of level 1's views or zoom panels.
class RoomProp : public plat::Timeline {
public:
    using plat::Timeline::Timeline;

protected:
    level1* room() const;
    // Offers item n through the pick clip at path below this prop.
    void offer(std::string_view path, int n) const;
    // A timed step: `ms` later this prop shows `frame`. A step is never cancelled: when the prop
    // has left the display by then (its view was left), `ifGone` does the room's part of it, so
    // that the flag is still set and the view restore shows the new state on the next entry.
    void stepLater(int64_t ms, int frame, std::function<void(level1&)> ifGone);
};

}  // namespace rooms1to5

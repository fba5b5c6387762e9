#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "roomkit/Room.h"

namespace roomkit {

// A scripted timeline object of a room of class R: a prop of its views or of its zoom panels.
template <class R>
class RoomProp : public plat::Timeline {
public:
    using plat::Timeline::Timeline;

protected:
    R* room() const { return roomOf<R>(*this); }
    // Offers item n through the pick clip at path below this prop.
    void offer(std::string_view path, int n) const {
        if (auto* r = room()) r->offer(find(path), n);
    }
    // A timed step: `ms` later this prop shows `frame`. A step is never cancelled: when the prop
    // has left the display by then (its view was left), `ifGone` does the room's part of it, so
    // that the room's state is still set and the view shows it on the next entry. The step dies
    // with the room.
    void stepLater(int64_t ms, int frame, std::function<void(R&)> ifGone) {
        R* r = room();
        if (!r) return;
        r->laterWhileRoom(ms, [me = this->weak(), r, frame, ifGone = std::move(ifGone)] {
            if (auto o = me.lock(); o && o->onStage()) {
                static_cast<RoomProp*>(o.get())->gotoAndStop(frame);
            } else if (ifGone) {
                ifGone(*r);
            }
        });
    }
};

}  // namespace roomkit

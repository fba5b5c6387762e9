/*
 * Links a level 1 prop to its room, looked up afresh at each call, and runs its timed steps on the
 * room's scope; without a room, offers and steps are dropped.
 */
#include "rooms1to5/level1/RoomProp.h"

#include "platform/Platform.h"
#include "rooms1to5/level1/level1.h"
#include "rooms1to5/shared/Names.h"

namespace rooms1to5 {

level1* RoomProp::room() const { return roomOf(*this); }

void RoomProp::offer(std::string_view path, int n) const {
    if (auto* r = room()) r->offer(findPath(*this, path), n);
}

void RoomProp::stepLater(int64_t ms, int frame, std::function<void(level1&)> ifGone) {
    auto* r = room();
    if (!r) return;
    // Weak references let the prop or the room be destroyed while the step is pending; the lock
    // calls then yield null.
    std::weak_ptr<plat::DisplayObject> me = weak();
    std::weak_ptr<plat::DisplayObject> home = r->weak();
    platform().clock.after(r->scope(), ms, [me, home, frame, ifGone = std::move(ifGone)] {
        if (auto o = me.lock(); o && o->onStage()) {
            static_cast<RoomProp*>(o.get())->gotoAndStop(frame);
        } else if (auto rr = home.lock(); rr && ifGone) {
            ifGone(static_cast<level1&>(*rr));
        }
    });
}

}  // namespace rooms1to5

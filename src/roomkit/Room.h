#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Family.h"
#include "platform/Platform.h"
#include "platform/display/Names.h"
#include "shell/Mainclass.h"

namespace roomkit {

using plat::Family;
using plat::numberAfter;
using plat::numbered;

// The base of every built-in room: a timeline whose frames are the room's views, with the
// scope of the room's own delays (they die with the room) and the helpers its code and its
// props reach the tree with. Every path is a dotted path of instance names below the room.
class Room : public plat::Timeline {
public:
    explicit Room(plat::Platform& platform);
    ~Room() override;

    plat::Scope& scope() { return scope_; }
    // The shell the room is played in (null in a test that makes the room alone).
    shell::Mainclass* shell() const;

    plat::Timeline* clip(std::string_view path) const { return findAs<plat::Timeline>(path); }
    // Shows frame f of the clip at path, if it is there.
    void go(std::string_view path, int f) const;
    void hide(std::string_view path) const;
    void show(std::string_view path) const;

    // The level's completion, as the exit opens: the options button hidden, the store written,
    // then level n's score worked out (the shell relies on this order). False without a shell.
    bool completeLevel(int n) const;
    // The shell's full-screen advert, asked for at one of the room's advert points.
    void advert() const;
    // The shell's cover `ophide` over its own buttons, shown while a zoom panel is open.
    void setOphide(bool shown) const;

    // A handler that calls a member of the room's class while the room lives.
    template <class R>
    plat::Handler handler(void (R::*fn)(plat::Event&)) {
        static_assert(std::is_base_of_v<Room, R>);
        return plat::memberHandler(static_cast<R&>(*this), fn);
    }
    // A handler that runs fn while the room lives (fn may reach the room through `this`).
    plat::Handler handler(std::function<void(plat::Event&)> fn);

    // The two lifetimes of a step run later. The room's own: ms later, unless the room is gone
    // by then (it may have left the display meanwhile). An object's: ms later, unless by then
    // the object is gone or off the display, or the room is gone.
    void laterWhileRoom(int64_t ms, std::function<void()> step);
    void laterWhileShown(plat::DisplayObject& owner, int64_t ms, std::function<void()> step);
    // Hooks a room member to an object (hand cursor on); the listener is keyed by `key`, the
    // member's name, so hooking again on a later visit is the same listener. A missing object
    // is skipped.
    template <class R>
    void hook(plat::DisplayObject* o, plat::EventType type, const std::string& key, void (R::*fn)(plat::Event&)) {
        if (!o) return;
        o->setHandCursor(true);
        o->on(type, key, handler(fn));
    }

    // Offers item n through its pick clip (a missing clip is skipped): the room hooks its
    // pick-up to it, and hides it when the item was picked already. A room whose props offer
    // items (RoomProp::offer, TableFrame::offerPath) overrides it; the base offers nothing.
    virtual void offer(plat::DisplayObject* pickClip, int n);

private:
    plat::Scope scope_;
};

// The shell's current room as an R (null when there is none or it is another class).
template <class R>
R* currentRoom(plat::Platform& platform) {
    auto* s = shell::shellOf(platform);
    return s ? s->room<R>() : nullptr;
}

// The room of class R an object belongs to: the nearest of its ancestors that is an R (a prop
// on a view, a puzzle deep in a zoom panel), otherwise the shell's current room when it is an
// R (an object not on the room's display); else null.
template <class R>
R* roomOf(const plat::DisplayObject& o) {
    for (auto* p = o.parent(); p; p = p->parent())
        if (auto* r = dynamic_cast<R*>(p)) return r;
    return currentRoom<R>(o.platform());
}

}  // namespace roomkit

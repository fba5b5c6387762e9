/*
 * Services that a room's views and props share: event handlers and delayed steps guarded by weak
 * references, and small forwards to the shell and to clips. The forwards do nothing when the shell
 * or the clip is missing.
 */
#include "roomkit/Room.h"

namespace roomkit {

Room::Room(plat::Platform& platform) : plat::Timeline(platform), scope_(platform.clock) {}

Room::~Room() = default;

shell::Mainclass* Room::shell() const { return shell::shellOf(platform()); }

void Room::offer(plat::DisplayObject*, int) {}

plat::Handler Room::handler(std::function<void(plat::Event&)> fn) {
    // The locked pointer holds the room for the whole call, so fn can still use it if it drops the
    // last other reference.
    return [me = weak(), fn = std::move(fn)](plat::Event& e) {
        if (auto r = me.lock()) fn(e);
    };
}

void Room::laterWhileRoom(int64_t ms, std::function<void()> step) {
    platform().clock.after(scope_, ms, [me = weak(), step = std::move(step)] {
        if (auto r = me.lock()) step();
    });
}

void Room::laterWhileShown(plat::DisplayObject& owner, int64_t ms, std::function<void()> step) {
    platform().clock.afterTied(scope_, ms, owner.weak(), std::move(step));
}

void Room::advert() const {
    if (auto* s = shell()) s->interAdFun();
}

void Room::setOphide(bool shown) const {
    if (auto* s = shell(); s && s->ophide()) s->ophide()->setVisible(shown);
}

bool Room::completeLevel(int n) const {
    auto* s = shell();
    if (!s) return false;
    // A shell without an options button still gets its store and score calls.
    if (s->options()) s->options()->setVisible(false);
    s->incFunc();
    s->scoreFunc(n);
    return true;
}

void Room::go(std::string_view path, int f) const {
    if (auto* t = clip(path)) t->gotoAndStop(f);
}

void Room::hide(std::string_view path) const {
    if (auto* o = find(path)) o->setVisible(false);
}

void Room::show(std::string_view path) const {
    if (auto* o = find(path)) o->setVisible(true);
}

}  // namespace roomkit

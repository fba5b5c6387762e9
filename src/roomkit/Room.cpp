/*
 * Reaches objects by path, and the shell through the platform, for rooms and their props. The
 * helpers check their target first, so an absent clip or shell turns the call into a no-op.
 */
#include "roomkit/Room.h"

namespace roomkit {

Room::Room(plat::Platform& platform) : plat::Timeline(platform), scope_(platform.clock) {}

Room::~Room() = default;

shell::Mainclass* Room::shell() const { return shell::shellOf(platform()); }

void Room::offer(plat::DisplayObject*, int) {}

void Room::advert() const {
    if (auto* s = shell()) s->interAdFun();
}

void Room::setOphide(bool shown) const {
    if (auto* s = shell(); s && s->ophide()) s->ophide()->setVisible(shown);
}

bool Room::completeLevel(int n) const {
    auto* s = shell();
    if (!s) return false;
    // The button is optional; only a missing shell stops the completion, before anything is
    // written.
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

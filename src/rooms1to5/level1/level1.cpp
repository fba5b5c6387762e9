#include "rooms1to5/level1/level1.h"

#include "rooms1to5/level1/ItemCarrier.h"
#include "rooms1to5/shared/Names.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

level1::level1(plat::Platform& platform) : plat::Timeline(platform), scope_(platform.clock) {
    // One script per view, by frame number: 1 "s1", 2..16 "s2".."s16", 17 "end".
    for (int f = 1; f <= 17; ++f) addFrameScript(f, [this, f] { viewScript(f); });
}

level1::~level1() = default;

shell::Mainclass* level1::shell() const { return shell::shellOf(platform()); }

plat::DisplayObject* level1::find(std::string_view path) const { return findPath(*this, path); }

plat::Timeline* level1::clip(std::string_view path) const { return findTimeline(*this, path); }

void level1::go(std::string_view path, int f) const {
    if (auto* t = clip(path)) t->gotoAndStop(f);
}

void level1::hide(std::string_view path) const {
    if (auto* o = find(path)) o->setVisible(false);
}

void level1::show(std::string_view path) const {
    if (auto* o = find(path)) o->setVisible(true);
}

plat::Handler level1::handler(void (level1::*fn)(plat::Event&)) {
    std::weak_ptr<plat::DisplayObject> me = weak();
    return [me, fn](plat::Event& e) {
        if (auto r = me.lock()) (static_cast<level1*>(r.get())->*fn)(e);
    };
}

void level1::hook(plat::DisplayObject* o, plat::EventType type, const std::string& key,
                  void (level1::*fn)(plat::Event&)) {
    if (!o) return;
    o->setHandCursor(true);
    o->on(type, key, handler(fn));
}

void level1::offer(plat::DisplayObject* pickClip, int n) {
    if (!pickClip) return;
    hook(pickClip, plat::EventType::Press, "addstoragefunction", &level1::addstoragefunction);
    if (n >= 1 && n < static_cast<int>(th.size()) && th[n]) pickClip->setVisible(false);
}

level1* roomOf(const plat::DisplayObject& o) {
    if (auto* r = dynamic_cast<level1*>(o.parent())) return r;
    auto* s = shell::shellOf(o.platform());
    return s ? s->room<level1>() : nullptr;
}

}  // namespace rooms1to5

#include "rooms1to5/shared/RoomProps.h"

#include "platform/layout/Library.h"
#include "rooms1to5/shared/Names.h"
#include "rooms1to5/shared/Room25.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

namespace {

constexpr int64_t kStepMs = 300;

// The room's part of an animation step whose prop left the display before it fell due: the
// steps go on, so that the last one still shows the back button and sets the flag.
void settle(Room25& r, const Prop25Script& s, int frame) {
    int last = s.itemFrame;
    if (frame == last) {
        r.show("back_btn");
        if (bool* f = s.flag ? r.flag(s.flag) : nullptr) *f = true;
        return;
    }
    r.later(kStepMs, [sp = &s, frame](Room25& room) { settle(room, *sp, frame + 1); });
}

}  // namespace

Room25* room25Of(const plat::DisplayObject& o) {
    if (auto* r = dynamic_cast<Room25*>(o.parent())) return r;
    auto* s = shell::shellOf(o.platform());
    return s ? s->room<Room25>() : nullptr;
}

Prop25::Prop25(plat::Platform& platform, const Prop25Script& script) : plat::Timeline(platform), script_(script) {
    addFrameScript(1, [this] { stop(); });
    for (int f = 2; f <= script_.itemFrame; ++f) addFrameScript(f, [this, f] { enter(f); });
}

void Prop25::enter(int frame) {
    Room25* r = room25Of(*this);
    if (!r) return;
    const auto& s = script_;
    if (s.kind == Prop25Script::Animation && frame < s.itemFrame) {
        std::weak_ptr<plat::DisplayObject> me = weak();
        r->later(kStepMs, [me, sp = &s, frame](Room25& room) {
            auto o = me.lock();
            if (!o || !o->onStage()) return settle(room, *sp, frame + 1);
            if (frame + 1 == sp->itemFrame) room.show("back_btn");
            static_cast<Prop25&>(*o).gotoAndStop(frame + 1);
        });
        return;
    }
    if (frame != s.itemFrame) return;
    switch (s.kind) {
        case Prop25Script::Animation:
            if (bool* f = s.flag ? r->flag(s.flag) : nullptr) *f = true;
            [[fallthrough]];
        case Prop25Script::Holder:
            for (const auto& p : s.picks) offer(p, true);
            break;
        case Prop25Script::FarCopy:
            for (const auto& p : s.picks) offer(p, false);
            break;
        case Prop25Script::DoorAtOnce: r->showView("end"); break;
        case Prop25Script::DoorLater: r->later(kStepMs, [](Room25& room) { room.showView("end"); }); break;
    }
}

void Prop25::offer(const Pick& p, bool pressable) {
    Room25* r = room25Of(*this);
    auto* clip = child(numbered(p.green ? "green" : "object", p.item));
    if (!r || !clip) return;
    if (pressable) {
        clip->setHandCursor(true);
        std::weak_ptr<plat::DisplayObject> home = r->weak();
        bool green = p.green;
        clip->on(plat::EventType::Press, green ? "greenfun" : "addfun", [home, green](plat::Event& e) {
            if (auto room = home.lock()) {
                auto& rr = static_cast<Room25&>(*room);
                green ? rr.greenfun(e) : rr.addfun(e);
            }
        });
    }
    bool* picked = r->flag(numbered(p.green ? "gn" : "n", p.item));
    if (picked && *picked) clip->setVisible(false);
}

void registerProps25(plat::Registry& registry, const std::vector<Prop25Script>& scripts) {
    for (const auto& s : scripts)
        registry.add(s.className, [sp = &s](plat::Platform& p) { return std::make_shared<Prop25>(p, *sp); });
}

}  // namespace rooms1to5

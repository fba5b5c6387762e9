#include "rooms1to5/shared/RoomProps.h"

#include "platform/display/Names.h"
#include "platform/layout/Library.h"
#include "rooms1to5/shared/Room25.h"

namespace rooms1to5 {

namespace {

// The room's part of an animation step whose prop left the display before it fell due: the
// steps go on, so that the last one still shows the back button and sets the flag.
void settle(Room25& r, const Prop25Script& s, int frame) {
    if (frame == s.itemFrame) {
        r.show("back_btn");
        r.setFlag(s.flag);
        return;
    }
    r.laterWhileRoom(kStep25Ms, [&r, sp = &s, frame] { settle(r, *sp, frame + 1); });
}

}  // namespace

Prop25::Prop25(plat::Platform& platform, const Prop25Script& script) : RoomProp(platform), script_(script) {
    addFrameScript(1, [this] { stop(); });
    for (int f = 2; f <= script_.itemFrame; ++f) addFrameScript(f, [this, f] { enter(f); });
}

void Prop25::enter(int frame) {
    Room25* r = room();
    if (!r) return;
    const auto& s = script_;
    if (s.kind == Prop25Script::Animation && frame < s.itemFrame) {
        stepLater(kStep25Ms, frame + 1, [sp = &s, frame](Room25& room) { settle(room, *sp, frame + 1); });
        return;
    }
    if (frame != s.itemFrame) return;
    switch (s.kind) {
        case Prop25Script::Animation:
            // The step into the last frame brings the back button back before the flag is set.
            r->show("back_btn");
            r->setFlag(s.flag);
            [[fallthrough]];
        case Prop25Script::Holder:
            for (const auto& p : s.picks) show(p, true);
            break;
        case Prop25Script::FarCopy:
            for (const auto& p : s.picks) show(p, false);
            break;
        case Prop25Script::DoorAtOnce: r->showView("end"); break;
        case Prop25Script::DoorLater: r->laterWhileRoom(kStep25Ms, [r] { r->showView("end"); }); break;
    }
}

// A pick clip: offered (a green piece to the room's greenfun), or only shown until it is picked.
void Prop25::show(const Pick& p, bool pressable) {
    Room25* r = room();
    auto* clip = child(plat::numbered(p.green ? "green" : "object", p.item));
    if (!r || !clip) return;
    if (pressable && !p.green) return r->offer(clip, p.item);
    if (pressable) r->hook(clip, plat::EventType::Press, "greenfun", &Room25::greenfun);
    bool* picked = r->flag(plat::numbered(p.green ? "gn" : "n", p.item));
    if (picked && *picked) clip->setVisible(false);
}

void registerProps25(plat::Registry& registry, const std::vector<Prop25Script>& scripts) {
    for (const auto& s : scripts)
        registry.add(s.className, [sp = &s](plat::Platform& p) { return std::make_shared<Prop25>(p, *sp); });
}

}  // namespace rooms1to5

// The scripted props of level 10, by class: what each of their frames does. A prop's timed step
// belongs to it: once the prop has left the display the step does nothing (the back button is
// hidden while the steps that set a flag run, so their view cannot be left).
#include <utility>
#include <vector>

#include "platform/layout/Library.h"
#include "roomkit/RoomProp.h"
#include "rooms6to10/level10/level10.h"

namespace rooms6to10 {

using plat::EventType;

namespace {

class Prop10;
using FrameScript = void (*)(Prop10& prop, level10& room);

struct Prop10Class {
    const char* name;
    bool plays;  // plays on from its creation; the others stop on every frame
    std::vector<std::pair<int, FrameScript>> frames;
};

class Prop10 : public roomkit::RoomProp<level10> {
public:
    Prop10(plat::Platform& platform, const Prop10Class& c) : RoomProp(platform) {
        for (auto [frame, script] : c.frames) {
            addFrameScript(frame, [this, script, plays = c.plays] {
                if (!plays) stop();
                if (auto* r = room()) script(*this, *r);
            });
        }
    }

    // A press on the child at path sends this prop to `frame`.
    void linkFrame(std::string_view path, int frame) {
        auto* o = find(path);
        if (!o) return;
        o->setHandCursor(true);
        o->on(EventType::Press, "link", [me = weak(), frame](plat::Event&) {
            if (auto p = me.lock()) static_cast<Prop10&>(*p).gotoAndStop(frame);
        });
    }
    void hideChild(std::string_view path) {
        if (auto* o = find(path)) o->setVisible(false);
    }
    // Once its step was taken, the way on (the child at path) goes and the prop shows `next`.
    void passOn(bool taken, std::string_view path, int next) {
        if (!taken) return;
        hideChild(path);
        gotoAndStop(next);
    }
    using RoomProp::offer;
    using RoomProp::room;
};

const Prop10Class kProps[] = {
    // The locker, opened with item 5: its stick plays the opening.
    {"rtjrjcopy_3153",
     false,
     {{2,
       [](Prop10& p, level10& r) {
           r.hide("backbtn");
           r.laterWhileShown(p, 100, [&p] {
               if (auto* stick = p.findAs<plat::Timeline>("stick")) stick->gotoAndPlay(5);
           });
       }}}},
    {"tjrjrt_3155",
     true,
     {{2, [](Prop10&, level10& r) { r.hide("backbtn"); }},
      {27,
       [](Prop10& p, level10& r) {
           p.stop();
           r.show("backbtn");
           r.a[1] = true;
       }}}},

    // The cupboard, opened with item 4; item 1 turns its handle; its links lead on.
    {"rtyertyerty_3142",
     false,
     {{2,
       [](Prop10& p, level10& r) {
           r.hide("backbtn");
           r.laterWhileShown(p, 200, [&p] { p.gotoAndStop(3); });
       }},
      {3,
       [](Prop10& p, level10& r) {
           r.show("backbtn");
           r.a[2] = true;
           r.hook(p.find("handle_hit"), EventType::Press, "handle_hitfn", &level10::handle_hitfn);
           p.passOn(r.a[3], "handle_hit", 4);
       }},
      {4,
       [](Prop10& p, level10& r) {
           r.a[3] = true;
           r.link(p.find("key_hit"), "z5");
       }},
      {5, [](Prop10&, level10&) {}},
      {6,
       [](Prop10& p, level10& r) {
           r.link(p.find("phit"), "z6");
           p.passOn(r.a[6], "phit", 7);
       }},
      {7, [](Prop10& p, level10& r) { r.link(p.find("numhit1"), "z7"); }}}},

    // The inner compartment of the cupboard, unlocked with item 2.
    {"tktyk_3181",
     false,
     {{2, [](Prop10& p, level10& r) { r.laterWhileShown(p, 200, [&p] { p.gotoAndStop(3); }); }},
      {3,
       [](Prop10& p, level10& r) {
           r.a[4] = true;
           r.show("backbtn");
           p.linkFrame("pzHit", 4);
           p.passOn(r.a[5], "pzHit", 4);
       }},
      {4,
       [](Prop10& p, level10& r) {
           r.a[5] = true;
           r.link(p.find("pzHit1"), "z6");
       }},
      {5,
       [](Prop10& p, level10& r) {
           r.link(p.find("nmHit"), "z7");
           p.passOn(r.a[6], "nmHit", 7);
       }}}},

    // The code panel by the door; its open face leads to the key's view.
    {"rtjrtjcopy_3192", false, {{2, [](Prop10& p, level10& r) { r.link(p.find("pzkeyhit"), "z10"); }}}},

    // The exit door, opened with item 3.
    {"eytryertyertycopy_3205",
     false,
     {{2,
       [](Prop10& p, level10& r) {
           r.show("stop_panel");
           r.laterWhileShown(p, 200, [&p] {
               if (auto* room = p.room()) room->showView("z13");
           });
       }}}},

    // The bucket: item 2 under four pieces.
    {"dfgsdftrtytyghfhdfghcopy_3168",
     false,
     {{1,
       [](Prop10& p, level10&) {
           p.hideChild("dsbn_hit");
           p.offer("stobj2", 2);
       }}}},

    // The end view's picture.
    {"dfgsdfgdsfgdffg_3173", false, {{1, [](Prop10&, level10&) {}}}},
};

}  // namespace

void registerLevel10Props(plat::Registry& registry) {
    for (const auto& c : kProps)
        registry.add(c.name, [c = &c](plat::Platform& p) { return std::make_shared<Prop10>(p, *c); });
}

}  // namespace rooms6to10

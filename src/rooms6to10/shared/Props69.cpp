/*
 * Plays props from tables: the constructor puts a script on frame 1 and on each frame its class
 * lists, and `enter` hands that frame's acts to the enclosing room and schedules the next step.
 * The builders make the frame maps of stepping animations, and registration ties class names to
 * factories. The class table must outlive the props, which refer to it.
 */
#include "rooms6to10/shared/Props69.h"

#include "platform/Platform.h"
#include "rooms6to10/shared/Room69.h"

namespace rooms6to10 {

namespace {
constexpr int64_t kStep69Ms = 300;
}

Prop69::Prop69(plat::Platform& platform, const Prop69Class& cls) : plat::Timeline(platform), cls_(cls) {
    addFrameScript(1, [this] { enter(1); });
    for (const auto& [f, doings] : cls_.frames)
        if (f != 1) addFrameScript(f, [this, f = f] { enter(f); });
}

void Prop69::enter(int frame) {
    if (frame == 1 && cls_.stops) stop();
    Room69* room = roomkit::roomOf<Room69>(*this);
    auto it = cls_.frames.find(frame);
    if (!room || it == cls_.frames.end()) return;
    const Frame69& f = it->second;
    // Told on step-less frames too: the last frame thereby leaves the room's list of running
    // animations before its acts lift the blocker.
    room->stepping(*this, f.step != 0 && !f.quiet);
    if (f.step != 0) {
        if (!f.quiet)
            if (auto* s = room->find("panel_stop")) s->setVisible(true);
        room->laterWhileShown(*this, kStep69Ms, [this, next = f.step] { gotoAndStop(next); });
    }
    room->run(f.acts, *this);
}

std::map<int, Frame69> timedSteps(int last, std::vector<Act> end, std::vector<Act> rest) {
    std::map<int, Frame69> frames;
    if (!rest.empty()) frames[1] = {.acts = std::move(rest)};
    // With `last` 5, frames 2, 3 and 4 lead to 3, 4 and 5: three waits of 300 ms.
    for (int f = 2; f < last; ++f) frames[f] = {.step = f + 1};
    end.insert(end.begin(), blocker(false));
    frames[last] = {.acts = std::move(end)};
    return frames;
}

std::map<int, Frame69> quietSteps(int last, std::vector<Act> end) {
    std::map<int, Frame69> frames;
    for (int f = 2; f < last; ++f) frames[f] = {.step = f + 1, .quiet = true};
    frames[last] = {.acts = std::move(end)};
    return frames;
}

void registerProps69(plat::Registry& registry, const std::vector<Prop69Class>& classes) {
    for (const auto& c : classes)
        registry.add(std::string(c.className),
                     [cls = &c](plat::Platform& p) { return std::make_shared<Prop69>(p, *cls); });
}

}  // namespace rooms6to10

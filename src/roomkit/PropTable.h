#pragma once

// Table-driven props: a room's scripted props are a table of class names and what each of their
// frames does, and nothing else. A table of room class R may use:
//   lockBack / unlockBack   R::backfuns() / R::backfuns1() (hide / show the back button)
//   marks                   R::use[n] (the used flags)
//   targets                 R::hitobject(plat::Event&) (the use table)
//   picturePath             R::th[n] (the picked flags)
// and needs the other fields only; a row that uses what R lacks is refused at registration.

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/layout/Library.h"
#include "roomkit/RoomProp.h"

namespace roomkit {

// What a prop does each time it shows one of its frames, in this order.
template <class R>
struct TableFrame {
    bool lockBack = false;                                           // hides the back button while it animates
    bool unlockBack = false;                                         // shows it again
    bool R::*flag = nullptr;                                         // the room's state flag it sets
    std::vector<std::pair<int, const char*>> marks{};                // (used flag, clip): the clip to frame 2 once used
    const char* hideTarget = nullptr;                                // a use target of the room's view it hides
    std::vector<std::pair<const char*, plat::EventType>> targets{};  // use targets hooked to the use table
    void (R::*call)() = nullptr;                                     // a step of the room's own
    const char* offerPath = nullptr;                                 // the pick clip of the item it offers
    int offerItem = 0;
    const char* picturePath = nullptr;  // a picture of an item, hidden once the item was picked
    int pictureItem = 0;
    int stepTo = 0;      // a timed step: kTableStepMs later, that frame
    bool toEnd = false;  // sends the room to its view "end"
};

template <class R>
struct PropScript {
    const char* className;
    std::map<int, TableFrame<R>> frames;
};

inline constexpr int64_t kTableStepMs = 200;

namespace detail {
template <class R>
concept HasBack = requires(R& r) {
    r.backfuns();
    r.backfuns1();
};
template <class R>
concept HasUsed = requires(R& r) {
    bool(r.use[1]);
};
template <class R>
concept HasPicked = requires(R& r) {
    bool(r.th[1]);
};
template <class R>
concept HasUseTable = requires {
    &R::hitobject;
};
}  // namespace detail

// A prop whose frames do what its script says.
template <class R>
class TableProp : public RoomProp<R> {
public:
    TableProp(plat::Platform& platform, const PropScript<R>& script) : RoomProp<R>(platform), script_(script) {
        for (const auto& [frame, doings] : script_.frames) this->addFrameScript(frame, [this, f = frame] { enter(f); });
    }

    // The room's part of a frame, for a step whose prop left the display before it fell due.
    static void settle(R& r, const PropScript<R>& script, int frame) {
        auto it = script.frames.find(frame);
        if (it == script.frames.end()) return;
        const TableFrame<R>& f = it->second;
        if (f.flag) r.*f.flag = true;
        if (f.call) (r.*f.call)();
        if (f.stepTo) {
            r.laterWhileRoom(kTableStepMs, [&r, s = &script, next = f.stepTo] { settle(r, *s, next); });
        }
        if (f.toEnd) r.gotoAndStop("end");
    }

private:
    void enter(int frame) {
        R* r = this->room();
        if (!r) return;
        const TableFrame<R>& f = script_.frames.at(frame);
        if constexpr (detail::HasBack<R>) {
            if (f.lockBack) r->backfuns();
            if (f.unlockBack) r->backfuns1();
        }
        if (f.flag) r->*f.flag = true;
        if constexpr (detail::HasUsed<R>) {
            for (auto [used, clip] : f.marks)
                if (r->use[used])
                    if (auto* t = this->template findAs<plat::Timeline>(clip)) t->gotoAndStop(2);
        }
        if (f.hideTarget) r->hide(f.hideTarget);
        if constexpr (detail::HasUseTable<R>) {
            for (auto [target, type] : f.targets) r->hook(this->find(target), type, "hitobject", &R::hitobject);
        }
        if (f.call) (r->*f.call)();
        if (f.offerPath) this->offer(f.offerPath, f.offerItem);
        if constexpr (detail::HasPicked<R>) {
            if (f.picturePath && r->th[f.pictureItem])
                if (auto* p = this->find(f.picturePath)) p->setVisible(false);
        }
        if (f.stepTo) {
            const PropScript<R>* s = &script_;
            this->stepLater(kTableStepMs, f.stepTo, [s, next = f.stepTo](R& room) { settle(room, *s, next); });
        }
        if (f.toEnd) r->gotoAndStop("end");
    }

    const PropScript<R>& script_;
};

// Registers each prop of the table under its class name. The table must outlive the registry
// (a static table). Throws plat::RegistryError for a row that uses what the room class lacks.
template <class R>
void registerTableProps(plat::Registry& registry, std::span<const PropScript<R>> table) {
    for (const auto& p : table) {
        for (const auto& [frame, f] : p.frames) {
            auto refuse = [&](const char* what) {
                throw plat::RegistryError(std::string("prop \"") + p.className + "\" frame " + std::to_string(frame) +
                                          ": " + what + ", which its room class lacks");
            };
            if (!detail::HasBack<R> && (f.lockBack || f.unlockBack)) refuse("uses the back button");
            if (!detail::HasUsed<R> && !f.marks.empty()) refuse("reads used flags");
            if (!detail::HasUseTable<R> && !f.targets.empty()) refuse("hooks use targets");
            if (!detail::HasPicked<R> && f.picturePath) refuse("reads picked flags");
        }
        registry.add(p.className,
                     [s = &p](plat::Platform& platform) { return std::make_shared<TableProp<R>>(platform, *s); });
    }
}

}  // namespace roomkit

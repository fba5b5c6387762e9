#pragma once

// A room's views as a table: one row per view, what entering it wires and what it restores
// from the room's state; the odd view names a member for what a row cannot say.

#include <vector>

#include "roomkit/Room.h"

namespace roomkit {

// A room member hooked to the object at path, keyed by the member's name.
template <class R>
struct ViewHook {
    const char* path;
    plat::EventType type;
    const char* key;
    void (R::*fn)(plat::Event&);
};

// Item `item` offered through the pick clip at path.
struct ViewOffer {
    const char* path;
    int item;
};

// While the flag holds (or item `picked` was picked: R::th), the clip at path shows `frame`;
// frame 0 hides the object instead.
template <class R>
struct ViewRestore {
    bool R::*flag = nullptr;
    int picked = 0;
    const char* path = "";
    int frame = 0;
};

template <class R>
struct ViewRow {
    int frame;
    std::vector<ViewHook<R>> hooks;
    std::vector<ViewOffer> offers;
    std::vector<ViewRestore<R>> restores;
    void (R::*odd)() = nullptr;  // run last
};

// Does the row's part of entering its view: hooks, offers, restores, then the odd member.
template <class R>
void enterView(R& room, const ViewRow<R>& row) {
    for (const auto& h : row.hooks) room.hook(room.find(h.path), h.type, h.key, h.fn);
    for (const auto& o : row.offers) room.offer(room.find(o.path), o.item);
    for (const auto& r : row.restores) {
        bool on = r.flag && room.*r.flag;
        if constexpr (requires { bool(room.th[1]); })
            if (r.picked) on = room.th[r.picked];
        if (!on) continue;
        if (r.frame)
            room.go(r.path, r.frame);
        else
            room.hide(r.path);
    }
    if (row.odd) (room.*row.odd)();
}

// The row of a frame, or null.
template <class R>
const ViewRow<R>* viewRow(const std::vector<ViewRow<R>>& table, int frame) {
    for (const auto& row : table)
        if (row.frame == frame) return &row;
    return nullptr;
}

}  // namespace roomkit

// The use table of level 1: which held item does what on which use target ("hitstobj" K).
#include <algorithm>
#include <array>

#include "rooms1to5/level1/ItemCarrier.h"
#include "rooms1to5/level1/level1.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

using plat::numberAfter;

namespace {

// The box in item 10's panel opens once its three sockets are filled.
void boxCheck(level1& r) {
    if (!(r.use[3] && r.use[4] && r.use[5])) return;
    r.go("pan5_mc.bo_mc", 3);
    r.advert();
}

// The magazine finishes once its four symbols are placed and the map has shown its secret;
// placed before that, the next visit to its view finishes it (without an advert).
void magazineCheck(level1& r) {
    if (!(r.use[7] && r.use[8] && r.use[9] && r.use[10] && r.c5)) return;
    r.go("megazine_mc", 3);
    r.advert();
}

struct UseRow {
    std::array<int, 3> items;  // any of these (0: none)
    int target;                // K of "hitstobj" K
    int used;                  // the used flag it sets
    bool hidesTarget;          // the target goes once used
    const char* clip;          // the clip the use sends on
    int frame;                 // ... to this frame
    void (*then)(level1& room) = nullptr;
};

const UseRow kUseTable[] = {
    {{13}, 1, 1, true, "lock_mc", 2},
    {{14}, 2, 2, true, "pan3_mc.teady_mc", 2},
    {{4, 6, 17}, 3, 3, true, "pan5_mc.bo_mc.s1_mc", 2, boxCheck},
    {{4, 6, 17}, 13, 4, true, "pan5_mc.bo_mc.s2_mc", 2, boxCheck},
    {{4, 6, 17}, 14, 5, true, "pan5_mc.bo_mc.s3_mc", 2, boxCheck},
    {{8}, 4, 6, false, "pan4_mc.paper_mc", 3},
    {{1}, 5, 7, false, "megazine_mc.sym1_mc", 2, magazineCheck},
    {{12}, 10, 8, false, "megazine_mc.sym3_mc", 2, magazineCheck},
    {{16}, 9, 9, false, "megazine_mc.sym2_mc", 2, magazineCheck},
    {{3}, 11, 10, false, "megazine_mc.sym4_mc", 2, magazineCheck},
    {{2}, 6, 11, false, "xylo_mc", 3},
    {{5}, 7, 12, false, "coat_mc", 2},
    {{18}, 8, 13, false, "door_mc", 2, [](level1& r) { r.advert(); }},
};

}  // namespace

void level1::hitobject(plat::Event& e) {
    if (!dummy) return;
    fix = false;
    auto& target = *e.currentTarget;
    int k = numberAfter(target.name(), "hitstobj").value_or(0);
    int item = dummy->id;
    for (const auto& row : kUseTable) {
        if (row.target != k || std::find(row.items.begin(), row.items.end(), item) == row.items.end()) continue;
        removeItem(item);
        fix = true;
        use[row.used] = true;
        if (row.hidesTarget) target.setVisible(false);
        go(row.clip, row.frame);
        if (row.then) row.then(*this);
        break;
    }
    // A wrong item changes nothing: it stays in the strip, unselected.
    fillnull();
    stobjfixed(fix);
}

void level1::umberfree() {
    if (!panopen || one1) return;
    removeItem(11);
    one1 = true;
}

void level1::mapfree() {
    if (!c5 || one2) return;
    removeItem(7);
    one2 = true;
}

}  // namespace rooms1to5

// The strip `inventory` of a room of levels 2 to 5: 15 slots in two pages of five, pick-up into
// the first free slot, selection with the glow, removal with the gap closed.
#include "platform/display/Names.h"
#include "rooms1to5/shared/Room25.h"

namespace rooms1to5 {

using roomkit::ArrowRule;
using S = roomkit::Strip;
using enum roomkit::At;
using enum roomkit::Look;

namespace {

// The next arrow follows slot 6 while page 0 shows (`m1` clear); `m2` is set whenever slot 6
// is found empty and cleared whenever it is found used.
constexpr ArrowRule kArrows25[] = {
    // The slot finder looks at slot 6 at every used slot it passes, so a pick-up into slot 1
    // leaves the arrows as they are.
    {.at = Passed, .empty = 6, .raise = &S::m2, .next = Off},
    {.at = Taken, .used = 6, .drop = &S::m2},
    {.at = Taken, .used = 6, .unless = &S::m1, .next = On},
    {.at = PassStart, .empty = 6, .raise = &S::m2, .next = Off},
    {.at = PassEnd, .used = 6, .drop = &S::m2},
    {.at = PassEnd, .used = 6, .unless = &S::m1, .next = On},
    // Two pages: the next step always shows page 1 and never offers a further one.
    {.at = Next, .raise = &S::m1, .next = Off, .prev = On},
    {.at = Prev, .unless = &S::m2, .drop = &S::m1, .next = On, .prev = Off},
    {.at = Prev, .when = &S::m2, .drop = &S::m1, .next = Off, .prev = Off},
};

}  // namespace

// The previous step runs on page 0 too (its blocker keeps the presses off it there).
const roomkit::StripRules kStrip25{
    .slots = Room25::kSlots, .lastPage = 1, .offAlpha = 0.58, .offerSlot = 6, .prevOnPage0 = true, .arrows = kArrows25};

void Room25::addfun(plat::Event& e) {
    auto* pick = e.currentTarget;
    int k = plat::numberAfter(pick->name(), "object").value_or(0);
    if (k < 1 || k > table_.items) return;
    pick->setVisible(false);
    n[k] = true;
    addinventory(k);
}

void Room25::addinventory(int k) {
    // The green pieces after the first only raise the number on item 10's icon.
    if (table_.countedItem && k == 10 && gncount > 1) return;
    strip.addstore(k);
}

void Room25::inventobjfun(plat::Event& e) {
    auto* o = e.currentTarget;
    int k = plat::numberAfter(o->name(), "obj").value_or(0);
    if (!strip.iconAt(k) || !inventory()) return;
    fillnull();
    strip.glow(k);
    dummyObjMc = o->weak();
    objvarfunc();
    if (!isZoomItem(k))
        h[k] = true;
    else if (!panel)
        openPanel(k);
}

void Room25::objvarfunc() {
    for (int k = 1; k <= 20; ++k)
        if (!isZoomItem(k)) h[k] = false;
}

void Room25::fillnull() { strip.clearGlows(); }

void Room25::moveinventory() {
    for (int k = 1; k <= 19; ++k) {
        if (!mi[k]) continue;
        removeItem(k);
        mi[k] = false;
    }
    if (table_.clearsGlows) fillnull();
}

// An item that is not in the strip (never picked, or gone already) leaves nothing to remove.
void Room25::removeItem(int k) {
    if (inStrip(k)) strip.remove({k});
}

void Room25::movenext_inv(plat::Event&) { strip.movenext_inv(); }

void Room25::moveprev_inv(plat::Event&) { strip.moveprev_inv(); }

// A green piece of level 5: the first puts item 10 into the strip, each shows on its icon.
void Room25::greenfun(plat::Event& e) {
    auto* piece = e.currentTarget;
    int k = plat::numberAfter(piece->name(), "green").value_or(0);
    if (!table_.countedItem || k < 1 || k > 4) return;
    piece->setVisible(false);
    ++gncount;
    ++gncnt;
    if (auto* t = dynamic_cast<plat::TextField*>(find("inventory.obj10.txt"))) t->setText(std::to_string(gncount));
    gn[k] = true;
    addinventory(10);
}

}  // namespace rooms1to5

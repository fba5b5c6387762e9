// The strip `inventory` of a room of levels 2 to 5: 15 slots in two pages of five, pick-up into
// the first free slot, selection with the glow, removal with the gap closed.
#include "platform/display/Names.h"
#include "rooms1to5/shared/Room25.h"

namespace rooms1to5 {

void Room25::nextArrow(bool on) { arrowLook(find("next_inv"), find("next_hit"), on); }

void Room25::prevArrow(bool on) { arrowLook(find("prev_inv"), find("prev_hit"), on); }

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
    int space = getfreespace();
    if (space > kSlots) return;
    icon[k] = StripIcon{k, space};
    placeobj(k);
}

int Room25::getfreespace() {
    for (int k = 1; k <= kSlots; ++k) {
        if (slot[k].free != 0) {
            if (slot[6].free == 0) {
                nextArrow(false);
                m2 = true;
            }
            continue;
        }
        slot[k].free = 1;
        if (slot[6].free == 1) {
            m2 = false;
            if (!m1) nextArrow(true);
        }
        return k;
    }
    return kSlots + 1;
}

void Room25::placeobj(int k) {
    int space = icon[k].refid;
    slot[space].objectId = k;
    auto* inv = inventory();
    if (!inv) return;
    auto* p = inv->child(plat::numbered("pos", space));
    if (auto* o = inv->child(plat::numbered("obj", k)); o && p) o->setPosition(p->x(), p->y());
}

void Room25::inventobjfun(plat::Event& e) {
    auto* o = e.currentTarget;
    int k = plat::numberAfter(o->name(), "obj").value_or(0);
    if (k < 1 || k > table_.items) return;
    auto* inv = inventory();
    if (!inv) return;
    clearGlows(*inv, table_.items);
    o->setGlow(glowVarh);
    if (auto* p = inv->child(plat::numbered("pos", icon[k].refid))) p->setGlow(glowVarh);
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

void Room25::fillnull() {
    if (auto* inv = inventory()) clearGlows(*inv, table_.items);
}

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
    if (!inStrip(k)) return;
    hide("inventory." + plat::numbered("obj", k));
    slot[icon[k].refid] = StripSlot{};
    move_inv();
}

// One removal leaves one gap; each pass moves it one slot to the right, past the last item.
void Room25::move_inv() {
    auto* inv = inventory();
    for (int pass = 0; pass < kSlots; ++pass) {
        int f = 0;
        for (int k = 1; k <= kSlots && f == 0; ++k)
            if (slot[k].free == 0) f = k;
        if (slot[6].free == 0) {
            nextArrow(false);
            m2 = true;
        }
        if (f > 0 && f < kSlots && slot[f + 1].free == 1) {
            if (int x = itemIn(f + 1)) {
                slot[f] = StripSlot{1, x};
                icon[x].refid = f;
                if (inv) {
                    auto* p = inv->child(plat::numbered("pos", f));
                    if (auto* o = inv->child(plat::numbered("obj", x)); o && p) o->setPosition(p->x(), p->y());
                }
                slot[f + 1] = StripSlot{};
            }
        }
        if (slot[6].free == 1) {
            m2 = false;
            if (!m1) nextArrow(true);
        }
    }
}

void Room25::movenext_inv(plat::Event&) {
    auto* inv = inventory();
    if (!inv) return;
    scount1 = 1;
    scount2 = 5;
    prevArrow(true);
    nextArrow(false);
    m1 = true;
    for (int k = 1; k <= kSlots; ++k) {
        if (k <= scount2)
            slotTo(*inv, k, itemIn(k), kParkX, kParkY);
        else
            slotTo(*inv, k, itemIn(k), xpos[k - scount2], ypos[k - scount2]);
    }
}

void Room25::moveprev_inv(plat::Event&) {
    auto* inv = inventory();
    if (!inv) return;
    prevArrow(false);
    nextArrow(!m2);
    m1 = false;
    scount3 = 0;
    for (int k = 1; k <= kSlots; ++k) slotTo(*inv, k, itemIn(k), xpos[k - scount3], ypos[k - scount3]);
    scount1 = 0;
}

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

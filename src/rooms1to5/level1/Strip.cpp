// The strip `storagedevice`: 30 slots, 18 item icons, five slots in view. Pick-up into the first
// free slot, selection with the glow, removal with the gap closed, and paging by five.
#include "rooms1to5/shared/Strip.h"

#include "rooms1to5/level1/ItemCarrier.h"
#include "rooms1to5/level1/level1.h"
#include "shell/Mainclass.h"

namespace rooms1to5 {

using plat::numberAfter;
using plat::numbered;

namespace {}  // namespace

void level1::enableArrow(const char* arrow, const char* blocker, bool on) { arrowLook(find(arrow), find(blocker), on); }

// Resets the strip to empty and records where each pos clip stands. Paging later places slots from
// xpos and ypos, so this must run before the first page turn, while the clips are still at their
// starting places.
void level1::prepareStrip() {
    enableArrow("next_inv", "nhit", false);
    enableArrow("prev_inv", "phit", false);
    dummy.reset();
    auto* s = strip();
    if (!s) return;
    for (int k = 1; k <= kSlots; ++k) {
        if (auto* p = s->child(numbered("pos", k))) {
            xpos[k] = p->x();
            ypos[k] = p->y();
        }
        slot[k] = Slot{};
    }
    for (int n = 1; n <= kItems; ++n)
        hook(s->child(numbered("obj", n)), plat::EventType::Press, "selectfun", &level1::selectfun);
}

void level1::addstoragefunction(plat::Event& e) {
    auto* pick = e.currentTarget;
    pick->setVisible(false);
    int n = numberAfter(pick->name(), "thing").value_or(0);
    th[n] = true;
    auto carrier = std::dynamic_pointer_cast<ItemCarrier>(platform().createByName(numbered("sobj", n)));
    if (!carrier) return;  // no item of that number
    // The carrier gets its parent before addstorage, which converts the slot's position into that
    // parent's coordinates.
    if (auto* s = shell()) s->addChild(carrier);
    addstorage(carrier, n);
}

void level1::addstorage(std::shared_ptr<ItemCarrier> carrier, int n) {
    // getfreespace already marks the slot as taken; a result of 31 means that all 30 are in use.
    space = getfreespace();
    if (space > kSlots) return;
    carrier->refid = space;
    carrier->id = n;
    auto* p = strip()->child(numbered("pos", space));
    plat::Point at = strip()->localToGlobal({p->x(), p->y()});
    if (auto* parent = carrier->parent()) at = parent->globalToLocal(at);
    carrier->setPosition(at.x, at.y);
    placeobj(*carrier);
}

// Claims the lowest free slot as well as finding it, so each successful call uses one up. Slot 6
// is the first beyond the five in view, so once it is filled the next arrow is turned on, unless
// hh1 says the strip has been paged forward.
int level1::getfreespace() {
    for (int k = 1; k <= kSlots; ++k) {
        if (slot[k].free != 0) continue;
        slot[k].free = 1;
        if (slot[6].free == 1 && !hh1) enableArrow("next_inv", "nhit", true);
        return k;
    }
    return kSlots + 1;
}

void level1::placeobj(ItemCarrier& carrier) {
    carrier.setX(-300);
    int n = carrier.id, k = carrier.refid;
    if (n < 1 || n > kItems || k < 1 || k > kSlots) return;
    // The two tables point at each other: icon[n].refid is k and slot[k].objectId is n. inStrip
    // relies on both agreeing.
    icon[n] = Icon{n, k};
    slot[k].objectId = n;
    auto* p = strip()->child(numbered("pos", k));
    if (auto* o = strip()->child(numbered("obj", n)); o && p) o->setPosition(p->x(), p->y());
}

void level1::selectfun(plat::Event& e) {
    fillnull();
    dummy.reset();
    auto* o = e.currentTarget;
    int n = numberAfter(o->name(), "obj").value_or(0);
    if (n < 1 || n > kItems) return;
    o->setGlow(glowVarh);
    if (auto* p = strip()->child(numbered("pos", icon[n].refid))) p->setGlow(glowVarh);
    // A new carrier is made for the held item; the one from the pick-up is left alone.
    auto carrier = std::dynamic_pointer_cast<ItemCarrier>(platform().createByName(numbered("sobj", n)));
    if (carrier) carrier->id = n;
    dummy = carrier;
    if (panelOf(n) != 0 && !panelvar1) openPanel(n);
}

void level1::fillnull() {
    if (auto* s = strip()) clearGlows(*s, kItems);
}

void level1::stobjfixed(bool matched) {
    dummy.reset();
    fix = matched;
}

// removeItem clears the slot but leaves the icon's refid, so a refid that may be stale is checked
// against the slot's own objectId.
bool level1::inStrip(int n) const {
    if (n < 1 || n > kItems) return false;
    int k = icon[n].refid;
    return k >= 1 && k <= kSlots && slot[k].free == 1 && slot[k].objectId == n;
}

void level1::removeItem(int n) {
    if (!inStrip(n)) return;
    if (auto* o = strip()->child(numbered("obj", n))) o->setVisible(false);
    // The slot is emptied before move_inv, which finds the gap by its free value of 0.
    slot[icon[n].refid] = Slot{};
    move_inv();
}

// One removal leaves one gap; each pass moves it one slot to the right, past the last item.
void level1::move_inv() {
    // With items in slots 1 to 4 and the one in slot 2 removed, the passes move 3 to 2 and 4 to 3;
    // then the gap at 4 has an empty neighbour and the remaining passes move nothing.
    for (int pass = 0; pass < kSlots; ++pass) {
        int f = 0;
        for (int k = 1; k <= kSlots && f == 0; ++k)
            if (slot[k].free == 0) f = k;
        if (slot[6].free == 0) enableArrow("next_inv", "nhit", false);
        if (f == 0 || f == kSlots || slot[f + 1].free != 1) continue;
        if (int m = slot[f + 1].objectId; m >= 1 && m <= kItems) {
            slot[f] = Slot{1, m};
            icon[m].refid = f;
            auto* p = strip()->child(numbered("pos", f));
            if (auto* o = strip()->child(numbered("obj", m)); o && p) o->setPosition(p->x(), p->y());
            slot[f + 1] = Slot{};
        }
        if (slot[6].free == 1) enableArrow("next_inv", "nhit", true);
    }
}

void level1::slotTo(int k, double x, double y) {
    if (auto* s = strip()) rooms1to5::slotTo(*s, k, slot[k].objectId, x, y);
}

// Parks the first scount2 slots, five for each page turned, and shifts the others down by as many:
// on page 1, slots 1 to 5 are parked and slot 6 takes the first position. The cap of 5 fits 30
// slots in six pages, 0 to 5.
void level1::movenext_inv(plat::Event&) {
    if (scount1 < 5) ++scount1;
    switch (scount1) {
        case 1:
            scount2 = 5;
            enableArrow("prev_inv", "phit", true);
            enableArrow("next_inv", "nhit", false);
            hh1 = true;
            break;
        case 2:
            scount2 = 10;
            enableArrow("prev_inv", "phit", true);
            enableArrow("next_inv", "nhit", false);
            break;
        case 3: scount2 = 15; break;
        case 4: scount2 = 20; break;
        case 5: scount2 = 25; break;
        default: break;
    }
    for (int k = 1; k <= kSlots; ++k) {
        if (k <= scount2)
            slotTo(k, kParkX, kParkY);
        else
            slotTo(k, xpos[k - scount2], ypos[k - scount2]);
    }
}

void level1::moveprev_inv(plat::Event&) {
    if (scount1 == 0) return;  // page 0 has no previous page
    switch (scount1) {
        case 1:
            scount2 = 1;
            scount3 = 0;
            enableArrow("prev_inv", "phit", false);
            enableArrow("next_inv", "nhit", true);
            hh1 = false;
            if (slot[6].free == 0) enableArrow("next_inv", "nhit", false);
            break;
        case 2:
            scount2 = 6;
            scount3 = 5;
            enableArrow("prev_inv", "phit", true);
            enableArrow("next_inv", "nhit", true);
            break;
        case 3:
            scount2 = 11;
            scount3 = 10;
            break;
        case 4:
            scount2 = 16;
            scount3 = 15;
            break;
        case 5:
            scount2 = 21;
            scount3 = 20;
            break;
        default: break;
    }
    // Leaving page 2, scount2 is 6 and scount3 is 5: slot 6 returns to position 1 and slot 10 to
    // position 5, while slots 1 to 5 stay parked.
    for (int k = kSlots; k >= scount2; --k) slotTo(k, xpos[k - scount3], ypos[k - scount3]);
    // Lowered last, because the switch above reads the page being left.
    if (scount1 > 0) --scount1;
}

}  // namespace rooms1to5

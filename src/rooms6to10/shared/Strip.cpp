/*
 * Keeps the inventory as a slot table and moves the slot and icon clips to match it. Slot and icon
 * point at each other through objId and refid, and an item counts as stored only while both agree.
 * Paging leaves the table alone: it shifts the slot clips between cached home positions and a
 * parking spot, and the icons follow. cacheHomes must therefore run before any paging, while the
 * slot clips still stand at their homes.
 */
#include "rooms6to10/shared/Strip.h"

#include <string>

#include "platform/display/Names.h"

namespace rooms6to10 {

using plat::numbered;

namespace {

// Slots before the page shown wait here, out of sight (strip coordinates).
constexpr double kParkX = 0.45, kParkY = -428.6;

}  // namespace

// One extra icon entry lets item numbers index from 1.
Strip::Strip(plat::DisplayObject& room, StripNames names, int items, StripRules rules)
    : room_(room), names_(names), rules_(rules), items_(items), icon_(static_cast<std::size_t>(items) + 1) {}

plat::DisplayObject* Strip::stripClip() const { return room_.child(std::string(names_.strip)); }

plat::DisplayObject* Strip::iconClip(int n) const {
    auto* s = stripClip();
    return s && n >= 1 && n <= items_ ? s->child(numbered("obj", n)) : nullptr;
}

plat::DisplayObject* Strip::slotClip(int k) const {
    auto* s = stripClip();
    return s && k >= 1 && k <= kSlots ? s->child(numbered("pos", k)) : nullptr;
}

// An icon keeps its refid after its item leaves, so the slot's objId has to confirm it: another
// item may have moved in since.
bool Strip::holds(int n) const {
    const Icon* i = iconAt(n);
    const Slot* s = i ? slotAt(i->refid) : nullptr;
    return s && s->free == 1 && s->objId == n;
}

// The hit clip is shown exactly while the arrow is disabled, so both must change together.
void Strip::nextArrow(bool enabled, double disabledAlpha) {
    if (auto* a = room_.child(std::string(names_.next))) a->setAlpha(enabled ? 1 : disabledAlpha);
    if (auto* b = room_.child(std::string(names_.nextHit))) b->setVisible(!enabled);
}

void Strip::prevArrow(bool enabled) {
    if (auto* a = room_.child(std::string(names_.prev))) a->setAlpha(enabled ? 1 : rules_.offAlpha);
    if (auto* b = room_.child(std::string(names_.prevHit))) b->setVisible(!enabled);
}

void Strip::cacheHomes() {
    for (int k = 1; k <= kSlots; ++k) {
        if (auto* p = slotClip(k)) {
            xpos_[k] = p->x();
            ypos_[k] = p->y();
        }
        slot_[k] = Slot{};
    }
}

void Strip::addstore(int n) {
    Icon* i = iconAt(n);
    if (!i) return;  // an item without an icon takes no slot
    // With all slots taken this is 31, which pobj rejects, leaving the icon where it was.
    space = getspace();
    i->refid = space;
    i->id = n;
    pobj(n);
}

int Strip::getspace() {
    for (int k = 1; k <= kSlots; ++k) {
        if (slot_[k].free != 0) continue;
        // The slot is reserved at once, but its objId stays 0 until pobj fills it in.
        slot_[k].free = 1;
        return k;
    }
    return kSlots + 1;
}

void Strip::pobj(int n) {
    Icon* i = iconAt(n);
    Slot* s = i ? slotAt(i->refid) : nullptr;
    if (!s) return;  // no slot 31
    s->objId = i->id;
    auto* p = slotClip(i->refid);
    // The icon goes where the slot clip stands now, so an item stored in a parked slot is parked
    // too.
    if (auto* o = iconClip(n); o && p) o->setPosition(p->x(), p->y());
}

// Each pass moves at most one item, the one right after the first empty slot, so a gap travels
// upwards. With slots 1, 3 and 4 used, the first pass moves 3 to 2 and the second 4 to 3.
void Strip::move_inv() {
    for (int pass = 0; pass < kSlots; ++pass) {
        int f = 1;
        while (f <= kSlots && used(f)) ++f;
        int s = f + 1;
        int p = scount1;
        if (used(6) && !inVar1) {
            inVar1 = false;
            nextArrow(false);
        }
        // inVar1, inVar2 and inVar3 record whether pages 0, 1 and 2 have a next page, judged by
        // slots 6, 11 and 16. Here a flag changes only while its own page is shown.
        if (used(6) && p == 0 && !inVar1) {
            inVar1 = true;
            nextArrow(true);
        }
        if (used(11) && p == 1 && !inVar2) {
            inVar2 = true;
            nextArrow(true);
        }
        if (used(16) && p == 2 && !inVar3) {
            inVar3 = true;
            nextArrow(true);
        }
        if (!used(6) && p == 0 && inVar1) {
            inVar1 = false;
            nextArrow(false);
        }
        if (!used(11) && p == 1 && inVar2) {
            inVar2 = false;
            nextArrow(false);
        }
        if (!used(16) && p == 2 && inVar3) {
            inVar3 = false;
            nextArrow(false);
        }
        if (!used(s) || slot_[s].objId == 0) continue;
        int x = slot_[s].objId;
        // The icon's refid must follow the move, or holds would no longer find the item.
        slot_[f] = Slot{1, x};
        if (Icon* i = iconAt(x)) i->refid = f;
        if (auto* o = iconClip(x); o && slotClip(f)) o->setPosition(slotClip(f)->x(), slotClip(f)->y());
        slot_[s] = Slot{};
    }
}

// Unlike move_inv this ignores the page shown, so the paging methods call it first and then set
// the arrows for their page. inVar2 and inVar3 end up matching slots 11 and 16.
void Strip::checkout() {
    if (!used(6) && !inVar1) {
        inVar1 = false;
        nextArrow(false);
    }
    // Slot 5 in most rooms, not 6: a full first page offers the next one.
    if (used(rules_.offerSlot)) {
        inVar1 = true;
        nextArrow(true);
    }
    if (used(11)) {
        inVar2 = true;
        nextArrow(true);
    }
    if (used(16)) {
        inVar3 = true;
        nextArrow(true);
    }
    if (!used(6) && inVar1) {
        inVar1 = false;
        nextArrow(false);
    }
    if (!used(11) && inVar2) {
        inVar2 = false;
        nextArrow(false);
    }
    if (!used(16) && inVar3) {
        inVar3 = false;
        nextArrow(false);
    }
}

void Strip::slotTo(int k, double x, double y) {
    auto* p = slotClip(k);
    if (!p) return;
    p->setPosition(x, y);
    if (int m = slot_[k].objId; m != 0)
        if (auto* o = iconClip(m)) o->setPosition(x, y);
}

void Strip::home(int k, int at) {
    if (xpos_.holds(at)) slotTo(k, xpos_[at], ypos_[at]);
}

void Strip::movenext_inv() {
    if (scount1 < 4) {
        ++scount1;
        checkout();
    }
    switch (scount1) {
        case 1:
            // Here scount2 is the number of slots parked before the page. On page 2 it is 10:
            // slots 1 to 10 are parked and slot 11 takes home 1.
            scount2 = 5;
            prevArrow(true);
            nextArrow(inVar2);
            break;
        case 2:
            scount2 = 10;
            prevArrow(true);
            nextArrow(inVar3, 0.58);
            break;
        case 3:
            scount2 = 15;
            prevArrow(true);
            nextArrow(false, 0.58);  // no page after page 3 is offered
            break;
        case 4: scount2 = 20; break;
        default: break;
    }
    for (int k = 1; k <= kSlots; ++k) {
        if (k <= scount2)
            slotTo(k, kParkX, kParkY);
        else
            home(k, k - scount2);
    }
}

void Strip::moveprev_inv() {
    if (scount1 == 0) return;  // page 0 has no previous page
    checkout();
    switch (scount1) {
        case 1:
            // Here scount2 is the first slot to move and scount3 the shift. Going from page 2 to
            // page 1, slot 6 returns to home 1 and slot 30 to home 25, while slots 1 to 5 stay
            // parked.
            scount2 = 1;
            scount3 = 0;
            prevArrow(false);
            nextArrow(inVar1);
            break;
        case 2:
            scount2 = 6;
            scount3 = 5;
            prevArrow(true);
            nextArrow(inVar2);
            break;
        case 3:
            scount2 = 11;
            scount3 = 10;
            prevArrow(true);
            nextArrow(inVar3);
            break;
        case 4:
            scount2 = 16;
            scount3 = 15;
            break;
        default: break;
    }
    for (int k = kSlots; k >= scount2 && slot_.holds(k); --k) home(k, k - scount3);
    // Lowered last, because the switch above chooses by the page being left.
    --scount1;
}

void Strip::remove(const std::vector<int>& items) {
    for (int n : items) {
        if (auto* o = iconClip(n)) o->setVisible(false);
        // Without the holds test, a stale refid could empty a slot that now belongs to another
        // item.
        if (holds(n)) slot_[icon_[n].refid] = Slot{};
    }
    move_inv();
}

}  // namespace rooms6to10
